// The shipped settings: which server to talk to, online or not, the content defaults and the links.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "frame/singletons/scriptable_singleton.h"
#include "frame/storage/hidden_helpers.h"

namespace Orvane {

enum class eServerType { Dev = 0, Local = 1, Prod = 2 };
enum class eTransportTypes { Offline = 0, Online = 1 };

// By name, as the settings files spell it.
void from_json(const nlohmann::json& json, eTransportTypes& type);

struct AppNetConfig {
    std::string DevServerUrl = "https://dev.tindra.example.com";
    std::string LocalServerUrl = "http://127.0.0.1:8080";
    std::string ProdServerUrl = "https://api.tindra.example.com";

    std::optional<std::string> GetServerUrl(eServerType serverType) const;
    static constexpr std::array<const char*, 3> GetServerNames() { return {"Dev", "Local", "Prod"}; }
};

// What holds until the server announces otherwise.
struct AppOfflineConfig {
    std::string ConfigVersion = "0.0.1";
    std::string CDNAddress = "https://content.tindra.example.com/";
    std::string CategoriesFolder = "configs";
    std::string BundlesFolder = "bundles-v1";
    // Not in force: the app data derives these two from BundlesFolder.
    std::string PreviewsFolder = "Previewsbundles-v1";
    std::string PreviewsColoredFolder = "ColoredPreviewsbundles-v1";
    std::string NewsFolder = "news-v1";
    std::string PacksFolder = "packs-v1";
    bool isTesterAttrSet = false;

    // The flag counts only with the offline transport.
    bool IsTesterAttrSet() const;
};

// Where a set of built-in tables lies, for one transport.
struct AppConfigsPathInfo {
    std::string configsPath;
    eTransportTypes transportType = eTransportTypes::Offline;
};

void from_json(const nlohmann::json& json, AppConfigsPathInfo& info);

class AppSettings final : public ScriptableSingleton<AppSettings> {
public:
    static constexpr const char* cMARKET_ANDROID = "https://store.example.com/android/details?id=";
    static constexpr const char* cMARKET_IOS = "https://store.example.com/ios/app/id";
    static constexpr const char* cTESTING_ANDROID = "https://store.example.com/android/testing/tindra";
    static constexpr const char* cMARKET_ANDROID_STANDALONE = "https://www.example.com/android/tindra";
    static constexpr const char* cMARKET_IOS_STANDALONE = "https://www.example.com/ios/tindra";
    static constexpr const char* cRATE_ANDROID = "https://store.example.com/android/rate?id={0}";
    static constexpr const char* cRATE_IOS = "https://store.example.com/ios/app/id{0}?action=write-review";
    static constexpr const char* cRATE_ANDROID_STANDALONE = "https://www.example.com/android/rate?id={0}";
    static constexpr const char* cRATE_IOS_STANDALONE = "https://www.example.com/ios/rate?id={0}";
    static constexpr const char* cTECH_SUPPORT_ANDROID = "https://tindra.example.com/support/android";
    static constexpr const char* cTECH_SUPPORT_IOS = "https://tindra.example.com/support/ios";
    static constexpr const char* cAppStoreAppID = "0000000000";
    static constexpr const char* cPlayMarketAppBundleId = "com.example.tindra";
    static constexpr const char* UseOfPersonalDataUrl = "https://tindra.example.com/personal-data";
    static constexpr const char* SupportEmail = "support@tindra.example.com";
    static constexpr const char* CommunityPageUrl = "https://community.example.com/tindra";
    static constexpr const char* PhotoPageUrl = "https://photos.example.com/tindra";
    static constexpr const char* VideoPageUrl = "https://videos.example.com/tindra";

    std::optional<std::string> ServerUrl() const { return NetConfig.GetServerUrl(ServerType); }
    std::string AppID() const { return cPlayMarketAppBundleId; }
    std::string AppStoreURL() const { return cMARKET_ANDROID + AppID(); }
    std::string RateURL() const;
    std::string TechSupportURL() const { return cTECH_SUPPORT_ANDROID; }

    AppNetConfig NetConfig;
    AppOfflineConfig OfflineConfig;
    eTransportTypes TransportType = eTransportTypes::Online;
    std::string XConfigTag;  // sent as "x-config-tag" unless empty
    eServerType ServerType = eServerType::Dev;
    ScramblingSettings Scrambling;
    std::string AttributionAppToken;
    std::string SocialNetworkAppId;
    std::string SocialNetworkAppSecret;  // none is shipped; never log it
    // "{language}" becomes the player's, such as "de". By default, the copies shipped with the game.
    std::string PrivacyPolicyUrl = "builtin://content/legal/{language}/privacy.html";
    std::string UserAgreementUrl = "builtin://content/legal/{language}/terms.html";

private:
    void Read(const nlohmann::json& asset) override;
    void Validate() override;
};

}  // namespace Orvane
