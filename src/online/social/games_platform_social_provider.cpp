/*
 * Runs a sign-in as a chain of steps, each started by the answer to the one before:
 * authentication, the player's avatar, a server code, and last Finish, which hands the identity to
 * the base class. A player whom the platform already knows skips the first step. A missing avatar
 * does not stop the chain, but a missing code or user fails it. Unless the provider is disposed of
 * meanwhile, a sign-in that TryBeginLogin accepts ends in SucceedLogin or FailLogin.
 */
#include "online/social/games_platform_social_provider.h"

#include "engine/log/logger.h"
#include "platform/games_platform.h"
#include "platform/network.h"

namespace Orvane {
namespace {

using namespace Platform;

const Engine::Logger cLog{"GamesPlatformSocialProvider"};

// Bounds the wait for the picture, which comes before the server code and so holds up the whole
// sign-in.
constexpr Engine::Seconds cAvatarTimeout{5};

IGamesPlatform& Games() {
    return Get<IGamesPlatform>();
}

}  // namespace

GamesPlatformSocialProvider::GamesPlatformSocialProvider() {
    Games().Activate({.requestsServerAuthCode = true,
                      .forcesRefreshToken = false,
                      .scopes = {IGamesPlatform::cGamesLiteScope},
                      .logsDebug = true});
}

bool GamesPlatformSocialProvider::IsLoggedIn() const {
    return Games().LocalUser().has_value();
}

void GamesPlatformSocialProvider::Login(LoginCallback callback, bool silent) {
    if (!TryBeginLogin(std::move(callback))) return;
    if (IsLoggedIn()) return FetchAvatar();
    if (!silent) Games().AskForSignInScreen();
    // The start time is bound as the request goes out, so the elapsed time includes whatever the
    // player spends on a prompt. Even a silent sign-in may prompt once.
    Games().Authenticate(
        silent ? SignInInteractivity::CanPromptOnce : SignInInteractivity::CanPromptAlways,
        Guard(std::bind_front(&GamesPlatformSocialProvider::OnAuthenticated, this, Engine::Time::Real())));
}

void GamesPlatformSocialProvider::Logout() {
    if (IsLoggedIn()) Games().SignOut();
}

void GamesPlatformSocialProvider::GetFriends() {
    if (!IsLoggedIn()) return;
    Games().LoadFriends(Guard(
        [this](const FriendIds& friends) { SetFriends(friends.value_or(std::vector<std::string>())); }));
}

void GamesPlatformSocialProvider::Dispose() {
    SocialProviderBase::Dispose();
    // The avatar's callback does not go through Guard as the platform's do, so its call is let go
    // here.
    _avatarCall = {};
    OnAuthenticateEvent.DisconnectAll();
}

void GamesPlatformSocialProvider::OnAuthenticated(Engine::Seconds start, const SignInStatus& status) {
    const std::int64_t elapsed = MillisecondsSince(start);
    if (status.isSuccess) {
        cLog.Info("Login into GooglePlay SDK {0}ms", elapsed);
        FetchAvatar();
    } else {
        cLog.Error("failed to login into GooglePlay SDK {0}ms", elapsed);
        FailLogin();
    }
    // Comes last: with no avatar to fetch and the first code at hand, Finish has already run by
    // now.
    OnAuthenticateEvent.Raise(status.isSuccess, status.name, elapsed, SocialType());
}

void GamesPlatformSocialProvider::FetchAvatar() {
    const std::string url = Games().LocalUser().value_or(GamesUser{}).avatarUrl;
    if (url.empty()) return FetchCode(std::nullopt);
    cLog.Debug("avatar from GooglePlay {0}", url);
    _avatarCall = Get<Engine::IHttpClient>().Send(
        {.url = url, .connectTimeout = cAvatarTimeout, .timeout = cAvatarTimeout},
        [this](Engine::HttpResponse response) {
            cLog.Debug("received avatar from GooglePlay {0}", response.IsSuccess());
            FetchCode(response.IsSuccess() ? Bytes(std::move(response.body)) : std::nullopt);
        });
}

// A code can be used once, so only the first sign-in has one at hand.
void GamesPlatformSocialProvider::FetchCode(Bytes icon) {
    // The flag is spent even if Finish then fails for want of a code, so the next attempt asks for
    // a new one.
    if (std::exchange(_isFirstLogin, false)) return Finish(icon, Games().ServerAuthCode());
    Games().GetAnotherServerAuthCode(
        Guard(std::bind_front(&GamesPlatformSocialProvider::Finish, this, std::move(icon))));
}

void GamesPlatformSocialProvider::Finish(const Bytes& icon, const std::optional<std::string>& code) {
    // Read afresh, as the player may have signed out while the avatar or the code was on its way.
    const auto user = Games().LocalUser();
    if (!code || !user) {
        cLog.Error("failed to refresh token");
        return FailLogin();
    }
    cLog.Info("successed to refresh token");
    SucceedLogin({.SocialType = SocialType(),
                  .SocialUserID = user->id,
                  .SocialToken = *code,
                  .Icon = icon,
                  .Email = user->email,
                  .Name = user->name});
}

}  // namespace Orvane
