// The words by which the backend knows the social services, and the fields of the linked-accounts record.
#pragma once

namespace Orvane {

enum class MonoSocialTypeEnum {
    Undefined = 0,
    // clang-format off
    FacebookId,     FacebookName,     FacebookUrl,
    GoogleId,       GoogleName,       GoogleUrl,
    GameCenterId,   GameCenterName,   GameCenterUrl,
    SteamId,        SteamName,        SteamUrl,
    TwitterId,      TwitterName,      TwitterUrl,
    AppleSigninId,  AppleSigninName,  AppleSigninUrl,
    GooglePlayerId, GooglePlayerName, GooglePlayerUrl,
    // clang-format on
};

namespace SocialType {

constexpr const char* Undefined = "undefined";
constexpr const char* Facebook = "facebook";
constexpr const char* GooglePlay = "google_play";
constexpr const char* Google = "google";
constexpr const char* GameCenter = "gamecenter";
constexpr const char* Steam = "steam";
constexpr const char* Twitter = "twitter";
constexpr const char* AppleSignIn = "applesignin";
constexpr const char* DeviceToken = "device_token";

// The service that a field belongs to.
constexpr const char* GetSocialTypeControlDefinition(MonoSocialTypeEnum value) {
    constexpr const char* cWords[] = {Facebook, Google, GameCenter, Steam, Twitter, AppleSignIn, GooglePlay};
    constexpr int cFieldsEach = 3;
    if (value < MonoSocialTypeEnum::FacebookId || value > MonoSocialTypeEnum::GooglePlayerUrl)
        return Undefined;
    return cWords[(static_cast<int>(value) - 1) / cFieldsEach];
}

}  // namespace SocialType
}  // namespace Orvane
