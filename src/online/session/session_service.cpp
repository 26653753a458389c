#include "online/session/session_service.h"

#include "config_common/custom_errors.pb.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_names.h"
#include "frame/app/app_data.h"
#include "frame/app/device_id_provider.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "login/login.pb.h"
#include "online/session/login_service.h"

namespace Orvane {
namespace {

using namespace PlayerPrefsKeys;

const Engine::Logger cLog{"SessionService"};

std::string AdvertisingId() {
    try {
        return DeviceIDProvider::GetAndroidAdvertisingId();
    } catch (const std::exception& error) {
        cLog.Warn(error, "failed to get android advertising id");
        return {};
    }
}

}  // namespace

SessionService::SessionService()
    : _deviceToken(AppStorage::Get(KeyDeviceToken, "")),
      _userId(AppStorage::Get(KeyUserID, "")),
      _socialType(AppStorage::Get(KeySocialType, "")),
      _socialUserId(AppStorage::Get(KeySocialUserID, "")) {
    CurrentAppData().SetUserID(_userId);
}

void SessionService::SetAuth(LoginService& loginService) {
    _loginService = &loginService;
    _loginEvents += loginService.OnAuthenticateResult.Subscribe(
        std::bind_front(&SessionService::OnAuthenticateResult, this));
    _loginEvents +=
        loginService.OnRegisterResult.Subscribe(std::bind_front(&SessionService::OnRegisterResult, this));
    _loginEvents += loginService.OnLinkSocialResult.Subscribe(
        [this](int code, Text type, Text userId, const auto*) { OnLinkSocialResult(code, type, userId); });
    _loginEvents += loginService.OnUnlinkSocialResult.Subscribe(
        [this](int code, Text type, const auto*) { OnUnlinkSocialResult(code, type); });
}

void SessionService::Dispose() {
    _callbacks.EndAll();
    _loginEvents.Clear();
    _loginService = nullptr;
    _socialService = nullptr;
    _forceLinkDelegate.reset();
}

void SessionService::InitSession(ISocialDataProvider* socialDataProvider,
                                 std::shared_ptr<ISocialServiceForceLinkDelegate> forceLinkDelegate,
                                 bool forceRegistration) {
    _forceLinkDelegate = std::move(forceLinkDelegate);
    if (forceRegistration) _deviceToken.clear();
    auto signIn = _callbacks.Guard([this](const SocialData& socialData, bool /*success*/) {
        OnSocialDataInfoResult.Raise(socialData);
        AuthorizeWithSocialData(socialData);
    });
    if (socialDataProvider) {
        socialDataProvider->Login(std::move(signIn), /*silent=*/true);
    } else {
        signIn(SocialData{}, false);
    }
}

void SessionService::AuthorizeWithSocialData(const SocialData& socialData) {
    if (!_loginService) return;
    const std::string advertisingId = AdvertisingId();
    CurrentAppData().SetIDFA(advertisingId);

    if (_deviceToken.empty()) return _loginService->Register(advertisingId, socialData);
    if (socialData.IsFilled() && socialData.SocialType != _socialType) {
        if (!_socialService) return OnLinkFlowEnded(socialData, LinkUnlinkResult::Failed);
        return _socialService->Link(
            socialData, _forceLinkDelegate,
            _callbacks.Guard(std::bind_front(&SessionService::OnLinkFlowEnded, this)));
    }
    const bool isOtherUser = socialData.IsFilled() && socialData.SocialUserID != _socialUserId;
    _loginService->Authenticate(_deviceToken, isOtherUser ? socialData : SocialData{});
}

void SessionService::OnLinkFlowEnded(const SocialData& socialData, LinkUnlinkResult result) {
    switch (result) {
        case LinkUnlinkResult::Failed:
        case LinkUnlinkResult::Canceled: return AuthorizeWithSocialData({});
        case LinkUnlinkResult::AlreadyLinkedToThisAccount:
            StoreIdentity(socialData.SocialType, socialData.SocialUserID.value_or(""));
            [[fallthrough]];
        case LinkUnlinkResult::LinkedToThisAccount: return AuthorizeWithSocialData(socialData);
        case LinkUnlinkResult::LinkedToOtherAccount:  // the flow itself has signed in there
        case LinkUnlinkResult::Unlinked: return;
    }
}

void SessionService::OnAuthenticateResult(int code, Text socialType, Text socialUserId,
                                          const MSLogin::AuthResponse* response) {
    if (response) {
        // The device token is the only key to the account, so it is never given up for nothing.
        if (!response->devicetoken().empty()) _deviceToken = response->devicetoken();
        _sessionToken = response->sessiontoken();
        _userId = response->userid();
        if (!socialType.empty()) _socialType = socialType;
        if (!socialUserId.empty()) _socialUserId = socialUserId;
        UpdateTokensInAppStorage();
    } else if (code == MSConfigCommon::LoginUserNotFound && socialType.empty()) {
        for (std::string* value : {&_deviceToken, &_userId, &_sessionToken, &_socialType, &_socialUserId})
            value->clear();
    }
    AnalyticsManager::LeaveBreadcrumb(response ? "SessionService_LoginSuccess"
                                               : "SessionService_LoginFailed");
    OnSessionInfoResult.Raise(socialType, response != nullptr, code);
}

void SessionService::OnRegisterResult(int code, Text socialType, Text socialUserId,
                                      const MSLogin::RegisterResponse* response) {
    if (response) {
        _deviceToken = response->devicetoken();
        _sessionToken = response->sessiontoken();
        _userId = response->userid();
        _socialType = socialType;
        _socialUserId = socialUserId;
        OnSessionRegisterEvent.Raise(*response);
        UpdateTokensInAppStorage();
    }
    AnalyticsManager::LeaveBreadcrumb(response ? "SessionService_RegisterSuccess"
                                               : "SessionService_RegisterError");
    OnSessionInfoResult.Raise(socialType, response != nullptr, code);
}

void SessionService::OnLinkSocialResult(int code, Text socialType, Text socialUserId) {
    const bool isLinked = code == cSuccessResCode;
    if (isLinked) StoreIdentity(socialType, socialUserId);
    AnalyticsManager::LeaveBreadcrumb(isLinked ? "SessionService_LinkSuccess" : "SessionService_LinkError");
}

void SessionService::OnUnlinkSocialResult(int code, Text socialType) {
    const bool isUnlinked = code == cSuccessResCode && socialType == _socialType;
    if (isUnlinked) StoreIdentity("", "");
    AnalyticsManager::LeaveBreadcrumb(isUnlinked ? "SessionService_UnlinkSuccess"
                                                 : "SessionService_UnlinkError");
}

void SessionService::StoreIdentity(Text socialType, Text socialUserId) {
    _socialType = socialType;
    _socialUserId = socialUserId;
    UpdateTokensInAppStorage();
}

void SessionService::UpdateTokensInAppStorage() const {
    AppStorage::Add(KeyDeviceToken, _deviceToken);
    AppStorage::Add(KeyUserID, _userId);
    AppStorage::Add(KeySocialType, _socialType);
    AppStorage::Add(KeySocialUserID, _socialUserId);
    CurrentAppData().SetUserID(_userId);
    AnalyticsManager::SetProperty(BAProperty::user_id, _userId);
}

}  // namespace Orvane
