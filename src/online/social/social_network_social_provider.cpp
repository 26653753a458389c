/*
 * Runs the sign-in as a chain of guarded callbacks: Login reuses a current session or opens the
 * dialog, then the avatar is fetched, and SucceedLogin or FailLogin hands the outcome to the
 * callback kept by the base class. After a sign-in through the dialog the token is also exchanged
 * for a long-lived one, stored together with its expiry. GetFriends reads that expiry to decide
 * whether to open the dialog again. Friend lists given to OnFriendsReceived are parsed and
 * published through SetFriends.
 */
#include "online/social/social_network_social_provider.h"

#include "engine/core/json.h"
#include "engine/log/logger.h"
#include "engine/net/http_message.h"
#include "engine/render/image_codec.h"
#include "frame/app/app_settings.h"
#include "frame/storage/app_storage.h"
#include "frame/time/time_data.h"
#include "frame/utils/parse_int.h"
#include "platform/social_network_login.h"
#include "platform/social_network_sdk.h"

namespace Orvane {
namespace {

using namespace PlayerPrefsKeys;
using Json = nlohmann::json;
using Platform::GraphAnswer;

const Engine::Logger cLog{"SocialNetworkSocialProvider"};

constexpr std::int64_t cExpiredTokenGraceSeconds = 86400;

Platform::ISocialNetworkLogin& Network() {
    return Platform::Get<Platform::ISocialNetworkLogin>();
}

// Gives nothing when the request failed or the body cannot be decoded; the sign-in then goes on
// without an icon.
std::optional<std::string> AvatarPng(const GraphAnswer& answer) {
    const auto picture = answer.error.empty() ? Engine::DecodeImage(answer.body) : std::nullopt;
    if (!picture) {
        cLog.Error("failed to get user avatar {0}", answer.error.empty() ? "(not a picture)" : answer.error);
        return std::nullopt;
    }
    std::string png = Engine::EncodePng(*picture);
    cLog.Info("success to download avatar {0} bytes", png.size());
    return png;
}

void StoreLongLivedToken(const GraphAnswer& answer) {
    cLog.Info("received long lived token {0}", answer.error);
    if (!answer.error.empty()) return;
    try {
        const Json reply = Json::parse(answer.body);
        // Without expires_in the token counts as expiring now, so GetFriends opens the dialog once
        // the grace period is over.
        const std::int64_t expiry = std::int64_t{TimeData::UnixTimeNow()} + reply.value("expires_in", 0U);
        // A reply without a token throws here before anything is stored, which leaves both old
        // values in place.
        AppStorage::Add(KeyFacebookAccessToken, reply.at("access_token").get<std::string>());
        AppStorage::Add(KeyFacebookAccessTokenExpiredAt, std::to_string(expiry));
    } catch (const Json::exception&) {
        cLog.Warn("failed to read long lived token");  // without the cause, which may quote the token
    }
}

// All or nothing: one profile without an id, or with an id or name that is not a string, empties
// the whole list. An answer without data gives an empty list too.
std::vector<std::string> ReadFriends(const std::string& body) {
    std::vector<std::string> ids;
    try {
        for (const Json& profile : Json::parse(body).value("data", Json::array())) {
            ids.push_back(profile.at("id"));
            cLog.Debug("friend: {0} ID: {1}", profile.value("name", ""), ids.back());
        }
    } catch (const Json::exception&) {
        cLog.Warn("failed to read friends from facebook");
        ids.clear();
    }
    return ids;
}

}  // namespace

bool SocialNetworkSocialProvider::IsLoggedIn() const {
    return Network().CurrentAccessToken().has_value();
}

void SocialNetworkSocialProvider::Login(LoginCallback callback, bool /*silent*/) {
    if (!TryBeginLogin(std::move(callback))) return cLog.Error("facebook login is in progress");
    // Checked after TryBeginLogin has taken the callback, so that FailLogin has one to call.
    if (!Platform::Get<Platform::ISocialNetworkSdk>().IsInitialized()) {
        FailLogin();
        return cLog.Error("facebook must be initialized!!! See analytics tracker.");
    }
    IsLoggedIn() ? FinishWithAvatar() : ShowLoginDialog();
}

// The network's session is closed only if there is one, but the stored token is blanked either
// way.
void SocialNetworkSocialProvider::Logout() {
    if (IsLoggedIn()) Network().LogOut();
    AppStorage::Add(KeyFacebookAccessToken, "");
}

void SocialNetworkSocialProvider::GetFriends() {
    const std::int64_t expiry = ParseInt64(AppStorage::Get(KeyFacebookAccessTokenExpiredAt, "0")).value_or(0);
    // Zero means that no expiry was stored or that it could not be read. With an expiry of 1000000
    // the dialog opens from 1086401 on.
    if (expiry != 0 && expiry < TimeData::UnixTimeNow() - cExpiredTokenGraceSeconds) return ShowLoginDialog();
    cLog.Debug("trying get friends from facebook {0}", IsLoggedIn());
}

void SocialNetworkSocialProvider::OnFriendsReceived(const Engine::HttpResponse* response) {
    const bool isSuccess = response && response->IsSuccess();
    cLog.Debug("received friends from facebook {0}", isSuccess);
    if (isSuccess) return SetFriends(ReadFriends(response->body));
    cLog.Warn("failed to get friends from facebook {0} {1}", response ? response->status : 0,
              response ? response->statusMessage : "");
    // A failure publishes an empty list, so listeners are told either way.
    SetFriends({});
}

void SocialNetworkSocialProvider::ShowLoginDialog() {
    Network().LogInWithReadPermissions({"gaming_profile", "email", "gaming_user_picture"},
                                       Guard([this, start = Engine::Time::Real()](const std::string& error) {
                                           // The outcome is judged by whether there is a token
                                           // now; the error text is only logged.
                                           if (!IsLoggedIn()) {
                                               cLog.Error("failed to login into the Facebook SDK {0} {1}ms",
                                                          error, MillisecondsSince(start));
                                               return FailLogin();
                                           }
                                           cLog.Info("Login into Facebook SDK {0}ms",
                                                     MillisecondsSince(start));
                                           FinishWithAvatar();
                                           // Runs beside the avatar request, and the outcome of
                                           // the sign-in does not depend on it.
                                           ExchangeToken();
                                       }));
}

void SocialNetworkSocialProvider::FinishWithAvatar() {
    Network().GraphGet("/me/picture?type=small", {}, Guard([this](const GraphAnswer& answer) {
                           const auto access = Network().CurrentAccessToken();
                           if (!access) return FailLogin();  // signed out meanwhile
                           SucceedLogin({.SocialType = SocialType(),
                                         .SocialUserID = access->userId,
                                         .SocialToken = access->token,
                                         .Icon = AvatarPng(answer)});
                       }));
}

void SocialNetworkSocialProvider::ExchangeToken() {
    const AppSettings& settings = AppSettings::Instance();
    const auto access = Network().CurrentAccessToken();
    // Without an app secret or a session no request is made, and the stored token stays as it was.
    if (settings.SocialNetworkAppSecret.empty() || !access) return;
    // The guard keeps a late answer from writing to storage after Dispose.
    Network().GraphGet("/oauth/access_token",
                       {{"grant_type", "fb_exchange_token"},
                        {"client_id", settings.SocialNetworkAppId},
                        {"client_secret", settings.SocialNetworkAppSecret},
                        {"fb_exchange_token", access->token}},
                       Guard(&StoreLongLivedToken));
}

}  // namespace Orvane
