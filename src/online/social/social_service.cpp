/*
 * Takes one link or unlink at a time through a chain of answers, with its state held in _flow from
 * TryBegin to End. A link gets social data from a provider or the caller, and FindOwner asks who
 * holds that identity. A free one is linked at once; for one held by another user both profiles
 * are fetched and the player is asked what to do. Each ending goes through End, except Dispose,
 * which drops the flow without a result. The rest keeps the set of providers, one for each social
 * type.
 */
#include "online/social/social_service.h"

#include <array>

#include "config_common/custom_errors.pb.h"
#include "login/login.pb.h"
#include "online/services/profile_service_interface.h"
#include "online/session/login_service.h"
#include "online/transport/session_interface.h"
#include "profiles/profiles.pb.h"

namespace Orvane {
namespace {

using enum LinkUnlinkResult;
using User = ISocialServiceForceLinkDelegate::User;

const Engine::Logger cLog{"SocialService"};

constexpr const char* cLinkRunning = "link is already running";
constexpr const char* cNoProvider = "SocialDataProvider with that type is not found {0}";

// The result points into the response and is good only as long as the response is.
const User* FindUser(const MSProfiles::GetUsersSettingsResponse& users, const std::string& userId) {
    const auto found = std::ranges::find(users.usersettings(), userId, &User::userid);
    return found == users.usersettings().end() ? nullptr : &*found;
}

}  // namespace

// The names must stand in the order of the enum's values; a value beyond the table makes at throw.
const char* ToString(LinkUnlinkResult result) {
    constexpr std::array cNames{"AlreadyLinkedToThisAccount",
                                "LinkedToThisAccount",
                                "LinkedToOtherAccount",
                                "Unlinked",
                                "Failed",
                                "Canceled"};
    return cNames.at(static_cast<std::size_t>(result));
}

SocialService::SocialService(const ServiceContext& context,
                             std::unique_ptr<ISocialDataProvider> mainSocialDataProvider)
    : ServiceAbstract(context, cLog) {
    if (!mainSocialDataProvider) return;
    // Read first, since the move below leaves the pointer null.
    _mainSocialType = mainSocialDataProvider->SocialType();
    _socialDataProviders.push_back(std::move(mainSocialDataProvider));
}

void SocialService::Update() {
    for (const auto& provider : _socialDataProviders) provider->Update();
}

// The flow is dropped without calling its callback. With _loginService null, TryBegin refuses
// whatever comes later. The providers are disposed but stay in the list.
void SocialService::Dispose() {
    ServiceAbstract::Dispose();
    StopWaiting();
    _flow.reset();
    _loginService = nullptr;
    for (const auto& provider : _socialDataProviders) provider->Dispose();
}

ISocialDataProvider* SocialService::MainSocialDataProvider() const {
    return GetSocialDataProvider(_mainSocialType);
}

void SocialService::AddSocialDataProvider(std::unique_ptr<ISocialDataProvider> provider) {
    // The refused provider is destroyed with the parameter, and the one already there stays.
    if (GetSocialDataProvider(provider->SocialType()))
        return cLog.Error("SocialDataProvider with that type is already added {0}", provider->SocialType());
    _socialDataProviders.push_back(std::move(provider));
}

void SocialService::RemoveSocialDataProvider(const std::string& socialType) {
    const auto found = std::ranges::find(_socialDataProviders, socialType, &ISocialDataProvider::SocialType);
    if (found == _socialDataProviders.end()) return;
    (*found)->Dispose();
    _socialDataProviders.erase(found);
    if (_mainSocialType == socialType) _mainSocialType.clear();
}

void SocialService::SetSocialDataProviderAsMain(const std::string& socialType) {
    // An empty type is let through, as the way to have no main provider.
    if (!socialType.empty() && !GetSocialDataProvider(socialType)) return cLog.Error(cNoProvider, socialType);
    _mainSocialType = socialType;
}

ISocialDataProvider* SocialService::GetSocialDataProvider(const std::string& socialType) const {
    const auto found = std::ranges::find(_socialDataProviders, socialType, &ISocialDataProvider::SocialType);
    return found == _socialDataProviders.end() ? nullptr : found->get();
}

std::vector<ISocialDataProvider*> SocialService::GetAvailableSocialDataProviders() const {
    std::vector<ISocialDataProvider*> providers;
    providers.reserve(_socialDataProviders.size());
    for (const auto& provider : _socialDataProviders) providers.push_back(provider.get());
    return providers;
}

void SocialService::Link(const std::string& socialType, ForceLinkDelegate forceLinkDelegate,
                         LinkCallback callback, bool silent) {
    ISocialDataProvider* provider = GetSocialDataProvider(socialType);
    if (!provider) {
        // Reported here rather than through End, which needs a flow.
        if (callback) callback({.SocialType = socialType}, Failed);
        return cLog.Error(cNoProvider, socialType);
    }
    if (TryBegin({{.SocialType = socialType}, std::move(forceLinkDelegate), std::move(callback)},
                 cLinkRunning))
        provider->Login(_awaitedCallback.Guard(std::bind_front(&SocialService::FindOwner, this)), silent);
}

// Starts at FindOwner with data the caller already has, so no provider is asked to sign in.
void SocialService::Link(const SocialData& socialData, ForceLinkDelegate forceLinkDelegate,
                         LinkCallback callback) {
    if (TryBegin({socialData, std::move(forceLinkDelegate), std::move(callback)}, cLinkRunning))
        FindOwner(socialData, /*success=*/true);
}

void SocialService::Unlink(const std::string& socialType, LinkCallback callback) {
    if (!TryBegin({{.SocialType = socialType}, nullptr, std::move(callback)}, "unlink is already running"))
        return;
    // Subscribed before the request, so that an answer given during the call is not missed.
    _awaitedEvent = _loginService->OnUnlinkSocialResult.Subscribe(
        [this](int code, const auto&...) { EndWithCode(code, "on unlink", Unlinked); });
    cLog.Info("unlinking");
    _loginService->UnlinkSocial(socialType);
}

// Starts a flow if none is running and the login client is set. A refusal goes straight to the new
// caller as Failed and not through End, which would end the flow already running.
bool SocialService::TryBegin(Flow flow, std::string_view refusal) {
    if (!_flow && _loginService) {
        _flow = std::move(flow);
        return true;
    }
    if (flow.onResult) flow.onResult({.SocialType = flow.socialData.SocialType}, Failed);
    // Logged only when a running flow is the cause; the text would not fit a missing login client.
    if (_loginService) cLog.Warn(refusal);
    return false;
}

// Needs a running flow. The provider's answer replaces the placeholder that held just the type, so
// that later steps send the full identity.
void SocialService::FindOwner(const SocialData& socialData, bool success) {
    _flow->socialData = socialData;
    if (!success || !socialData.IsFilled()) {
        cLog.Warn("social data is not filled. Most likely user decline login {0}", socialData.SocialType);
        return End(Failed);
    }
    _awaitedEvent = _loginService->OnGetSocialResult.Subscribe([this](int code, const auto* response) {
        cLog.Info("get social info response code {0}", code);
        // Must come before the next step, which sets up its own wait in the same two members;
        // afterwards it would cancel that wait.
        StopWaiting();
        // A response means that the identity has an owner; the code matters only without one.
        response ? OnOwnerFound(response->userid()) : OnOwnerNotFound(code);
    });
    cLog.Info("linking, get social info");
    _loginService->GetSocialInfo(socialData);
}

void SocialService::OnOwnerFound(const std::string& ownerId) {
    cLog.Warn("current user id {0} another userid {1}", Session().UserID(), ownerId);
    if (ownerId == Session().UserID()) {
        cLog.Debug("current user has already linked with this social account");
        return End(AlreadyLinkedToThisAccount);
    }
    cLog.Debug("social account linked with another user {0}", ownerId);
    // The callback copies the owner's id, because the reference points into a response that may be
    // gone by then. A failure shows as null users, so the code is ignored.
    _profilesService->GetUsersDetails(
        {Session().UserID(), ownerId},
        _awaitedCallback.Guard([this, ownerId](int, const auto* users) { AskPlayer(ownerId, users); }));
}

void SocialService::OnOwnerNotFound(int code) {
    // With this code the identity is free and a plain link is enough; every other code ends the
    // flow as Failed.
    if (code == MSConfigCommon::LoginUserNotFound) {
        cLog.Debug("linked user not found, linking...");
        return LinkToThisAccount(/*forceLink=*/false);
    }
    cLog.Error(code == MSConfigCommon::LoginSocialUserNotFound
                   ? "failed to get social info {0}. MAYBE NEED TO REFRESH SOCIAL PROVIDER TOKEN"
                   : "failed to get social info {0}",
               code);
    End(Failed);
}

void SocialService::AskPlayer(const std::string& ownerId, const MSProfiles::GetUsersSettingsResponse* users) {
    const ForceLinkDelegate delegate = _flow->forceLinkDelegate;
    // With nobody to ask, the link is cancelled rather than forced. Missing profiles are left to
    // the check below, which gives Failed.
    if (users && !delegate) return End(Canceled);

    const User* currentUser = users ? FindUser(*users, Session().UserID()) : nullptr;
    const User* otherUser = users ? FindUser(*users, ownerId) : nullptr;
    if (!currentUser || !otherUser) {
        cLog.Error("failed to get user settings {0}", ownerId);
        return End(Failed);
    }
    const std::string socialType = _flow->socialData.SocialType;  // an answer at once may end the flow
    delegate->OnForceLinkToThisAccount(
        socialType, *currentUser, *otherUser,
        _awaitedCallback.Guard(std::bind_front(&SocialService::OnAnswer, this)));
}

void SocialService::OnAnswer(ForceLinkResult answer) {
    // Ends the guard on the answer, so a second answer from the delegate has no effect.
    StopWaiting();
    switch (answer) {
        case ForceLinkResult::LoginToOtherAccount: return LoginToOtherAccount();
        case ForceLinkResult::LinkToThisAccount: return LinkToThisAccount(/*forceLink=*/true);
        case ForceLinkResult::LinkOrLoadAccount: return LinkToThisAccount(/*forceLink=*/false);
        case ForceLinkResult::Cancel: return End(Canceled);
    }
    cLog.Error("invalid force link result");
    End(Failed);
}

void SocialService::LinkToThisAccount(bool forceLink) {
    _awaitedEvent = _loginService->OnLinkSocialResult.Subscribe([this](int code, const auto&...) {
        EndWithCode(code, "on social link result", LinkedToThisAccount);
    });
    _loginService->LinkSocial(_flow->socialData, forceLink);
}

void SocialService::LoginToOtherAccount() {
    // The handler may run more than once: after an ignored result the subscription stays and the
    // flow goes on waiting.
    _awaitedEvent = _loginService->OnAuthenticateResult.Subscribe(
        [this](int code, const std::string& socialType, const auto&...) {
            if (socialType.empty()) return;  // a refresh of the old session, not this sign-in
            EndWithCode(code, "on auth other account and complete result", LinkedToOtherAccount);
        });
    _loginService->Authenticate("", _flow->socialData);
}

void SocialService::EndWithCode(int code, std::string_view step, LinkUnlinkResult success) {
    code == cSuccessResCode ? cLog.Debug(step) : cLog.Error(step);
    End(code == cSuccessResCode ? success : Failed);
}

void SocialService::End(LinkUnlinkResult result) {
    StopWaiting();
    // Emptied before the callback runs, so that the callback can start a new link or unlink at
    // once. Without a running flow, value throws.
    const Flow flow = std::exchange(_flow, std::nullopt).value();
    // Results that leave no link also sign the provider out. This comes before the callback, which
    // might start a new sign-in with the same provider.
    if (result == Unlinked || result == Failed || result == Canceled) {
        if (auto* provider = GetSocialDataProvider(flow.socialData.SocialType)) provider->Logout();
    }
    if (flow.onResult) flow.onResult(flow.socialData, result);
}

void SocialService::StopWaiting() {
    _awaitedEvent.Reset();
    _awaitedCallback.EndAll();
}

}  // namespace Orvane
