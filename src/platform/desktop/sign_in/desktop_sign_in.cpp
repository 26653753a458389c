/*
 * Simulates a social login and a games platform with one test identity. Each service holds its own
 * TestSession, so signing in or out of one leaves the other alone. A sign-in goes through the
 * session to the dialog, whose answer sets isSignedIn before the caller's callback runs; tokens,
 * user and friends are then derived from that flag. Answers that need no dialog are posted to the
 * runtime.
 */
#include "platform/desktop/sign_in/desktop_sign_in.h"

#include "engine/core/runtime.h"
#include "engine/render/image_codec.h"
#include "engine/ui/theme.h"
#include "platform/desktop/sign_in/sign_in_dialog.h"
#include "platform/desktop/sign_in/test_identity.h"
#include "platform/games_platform.h"
#include "platform/social_network_login.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr int cAvatarSide = 50;

// Gives "test-token:test-identity", the prefix followed by the user's id.
std::string TestToken() {
    return std::string(TestIdentity::cTokenPrefix) + TestIdentity::cUserId;
}

// Posts the callback instead of calling it, so the caller's own call returns first. The answer is
// bound now: a sign-out before the callback runs does not change it.
void AnswerLater(auto callback, auto answer) {
    Runtime::Current().Post(std::bind_front(std::move(callback), std::move(answer)));
}

// It lasts for the run.
struct TestSession {
    // Ends with the name of the outcome.
    void SignIn(std::function<void(const char* outcome)> onDone) {
        BuildSignInDialog(hasTestIdentity, [this, onDone = std::move(onDone)](bool isAccepted) {
            // Set before onDone, because the callbacks of both services may read the session's
            // state.
            isSignedIn = isAccepted;
            onDone(isAccepted ? "Success" : hasTestIdentity ? "Canceled" : "Unavailable");
        });
    }

    bool hasTestIdentity = false;
    bool isSignedIn = false;
};

class DesktopSocialNetworkLogin final : public ISocialNetworkLogin {
public:
    explicit DesktopSocialNetworkLogin(bool hasTestIdentity) : _session{hasTestIdentity} {}

    std::optional<AccessToken> CurrentAccessToken() const override {
        if (!_session.isSignedIn) return std::nullopt;
        return AccessToken{.token = TestToken(), .userId = TestIdentity::cUserId};
    }

    void LogInWithReadPermissions(const std::vector<std::string>&,
                                  std::function<void(const std::string&)> onDone) override {
        _session.SignIn([this, onDone = std::move(onDone)](const char* outcome) {
            // With a test identity the text is empty after accepting and declining alike, so only
            // CurrentAccessToken tells the two apart. Without one it is "Unavailable".
            onDone(_session.hasTestIdentity ? "" : outcome);
        });
    }

    void LogOut() override { _session.isSignedIn = false; }

    void GraphGet(const std::string& path, const Query&,
                  std::function<void(const GraphAnswer&)> onDone) override {
        // Only the picture path is answered, and only while signed in; any other request gets the
        // error.
        const bool isAvatar = _session.isSignedIn && path.starts_with("/me/picture");
        AnswerLater(std::move(onDone), isAvatar ? GraphAnswer{.body = EncodePng(PlainAvatar())}
                                                : GraphAnswer{.error = "Unavailable"});
    }

private:
    static Bitmap PlainAvatar() {
        return Bitmap({cAvatarSide, cAvatarSide}, PixelFormat::Rgba, Theme::cAccent);
    }

    TestSession _session;
};

class DesktopGamesPlatform final : public IGamesPlatform {
public:
    explicit DesktopGamesPlatform(bool hasTestIdentity) : _session{hasTestIdentity} {}

    // Of the configuration only this flag matters here; until Activate sets it, ServerAuthCode
    // gives none.
    void Activate(const GamesPlatformConfig& config) override { _givesCodes = config.requestsServerAuthCode; }

    std::optional<GamesUser> LocalUser() const override {
        if (!_session.isSignedIn) return std::nullopt;
        return GamesUser{.id = TestIdentity::cUserId, .name = TestIdentity::cName};
    }

    void AskForSignInScreen() override { _hasPrompted = false; }

    void Authenticate(SignInInteractivity interactivity,
                      std::function<void(const SignInStatus&)> onDone) override {
        // The exchange comes first in the condition, so every call marks the prompt as used, even
        // a CanPromptAlways one. Two CanPromptOnce calls in a row show the dialog, then answer
        // "SignInRequired" without it; AskForSignInScreen resets this.
        if (std::exchange(_hasPrompted, true) && interactivity == SignInInteractivity::CanPromptOnce)
            return AnswerLater(std::move(onDone), SignInStatus{.name = "SignInRequired"});
        _session.SignIn([this, onDone = std::move(onDone)](const char* outcome) {
            onDone({_session.isSignedIn, outcome});
        });
    }

    void SignOut() override { _session.isSignedIn = false; }

    AuthCode ServerAuthCode() const override {
        return _session.isSignedIn && _givesCodes ? AuthCode(TestToken()) : std::nullopt;
    }

    void GetAnotherServerAuthCode(std::function<void(const AuthCode&)> onDone) override {
        AnswerLater(std::move(onDone), ServerAuthCode());
    }

    // The test identity has none.
    void LoadFriends(std::function<void(const std::optional<std::vector<std::string>>&)> onDone) override {
        // An empty list while signed in, but none while signed out, which callers take as a
        // failure.
        AnswerLater(std::move(onDone),
                    _session.isSignedIn ? std::optional(std::vector<std::string>()) : std::nullopt);
    }

private:
    TestSession _session;
    bool _givesCodes = false;
    bool _hasPrompted = false;
};

}  // namespace

void InstallDesktopSignIn(Adapters& adapters, bool hasTestIdentity) {
    adapters.Install<ISocialNetworkLogin, DesktopSocialNetworkLogin>(hasTestIdentity);
    adapters.Install<IGamesPlatform, DesktopGamesPlatform>(hasTestIdentity);
}

}  // namespace Platform
