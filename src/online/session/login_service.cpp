#include "online/session/login_service.h"

#include "frame/app/app_data.h"
#include "login/login.pb.h"
#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"LoginService"};

constexpr Engine::Seconds cSignInTimeout{15};

Operation SignIn(const char* path) {
    return {.request = {.MethodPath = path,
                        .RequiredSessionToken = false,
                        .Timeout = cSignInTimeout,
                        .RequestType = RequestType::SendViaHttp},
            .addFirst = true};
}

void DescribeDevice(auto& request) {
    const IAppData& app = CurrentAppData();
    request.set_deviceid(RepairUtf8(app.DeviceID()));
    for (const auto& [key, value] : app.DeviceInfo())
        AppendMapEntry(*request.mutable_deviceinfo(), MSLogin::DeviceInfo::kDeviceInfoFieldNumber, key,
                       RepairUtf8(value));
}

void ProveIdentity(auto& message, const SocialData& socialData) {
    message.set_socialtype(socialData.SocialType);
    message.set_socialtoken(RepairUtf8(socialData.SocialToken));
    if (socialData.GC) *message.mutable_gc() = *socialData.GC;
}

void PresentIdentity(auto& message, const SocialData& socialData) {
    ProveIdentity(message, socialData);
    if (socialData.Icon) message.set_image(*socialData.Icon);
}

// Each answer names the identity of its own call, whatever other sign-ins are under way.
template <class Response>
ResponseCallback<Response> Reporting(ILoginService::ResultEvent<Response>& event,
                                     const SocialData& socialData) {
    return [&event, type = socialData.IsFilled() ? socialData.SocialType : "",
            userId = socialData.SocialUserID.value_or("")](int code, const Response* response) {
        event.Raise(code, type, userId, response);
    };
}

}  // namespace

LoginService::LoginService(const ServiceContext& context) : ServiceAbstract(context, cLog) {}

void LoginService::Authenticate(const std::string& deviceToken, const SocialData& socialData) {
    cLog.Debug("Authenticate");
    MSLogin::AuthRequest request;
    DescribeDevice(request);
    if (socialData.IsFilled()) {
        cLog.Info("authenticate by social token.");
        PresentIdentity(*request.mutable_social(), socialData);
    } else {
        cLog.Info("authenticate by device token.");
        request.mutable_device()->set_devicetoken(deviceToken);
    }
    Call(SignIn(AuthenticateMethod), request, Reporting(OnAuthenticateResult, socialData));
}

void LoginService::Register(const std::string& advertisingId, const SocialData& socialData) {
    MSLogin::RegisterRequest request;
    DescribeDevice(request);
    request.set_region(ToString(CurrentAppData().Region()));
    if (advertisingId.empty()) {
        cLog.Info("adid is null or empty");
    } else {
        cLog.Info("register adid: {0}", advertisingId);
        request.mutable_idfa()->set_id(RepairUtf8(advertisingId));
    }
    cLog.Info(socialData.IsFilled() ? "register by social token." : "register by device token.");
    if (socialData.IsFilled()) PresentIdentity(*request.mutable_social(), socialData);
    Call(SignIn(RegisterMethod), request, Reporting(OnRegisterResult, socialData));
}

void LoginService::LinkSocial(const SocialData& socialData, bool forceLink) {
    if (!TryBeginLinkChange()) return;
    MSLogin::LinkSocialRequest request;
    PresentIdentity(request, socialData);
    request.set_forcelink(forceLink);
    Call<MSLogin::LinkSocialResponse>(
        {.request = {.MethodPath = LinkSocialMethod,
                     .Timeout = cSignInTimeout,
                     .RequestType = RequestType::SendViaHttp},
         .info = "link social."},
        request, [this, report = Reporting(OnLinkSocialResult, socialData)](int code, const auto* response) {
            _isLinkChanging = false;
            report(code, response);
        });
}

void LoginService::UnlinkSocial(const std::string& socialType) {
    if (!TryBeginLinkChange()) return;
    MSLogin::UnlinkSocialRequest request;
    request.set_socialtype(socialType);
    Call<MSLogin::UnlinkSocialResponse>(
        {.request = {.MethodPath = UnlinkSocialMethod, .RequestType = RequestType::SendViaHttp},
         .info = "unlink social."},
        request, [this, socialType](int code, const auto* response) {
            _isLinkChanging = false;
            OnUnlinkSocialResult.Raise(code, socialType, response);
        });
}

void LoginService::GetSocialInfo(const SocialData& socialData) {
    MSLogin::GetSocialInfoRequest request;
    ProveIdentity(request, socialData);
    Call<MSLogin::GetSocialInfoResponse>(
        {.request = {.MethodPath = GetSocialInfoMethod, .RequestType = RequestType::SendViaHttp},
         .info = "get social info."},
        request, [this](int code, const auto* response) { OnGetSocialResult.Raise(code, response); });
}

bool LoginService::TryBeginLinkChange() {
    if (!std::exchange(_isLinkChanging, true)) return true;
    cLog.Warn("link/unlink social is already running");
    return false;
}

}  // namespace Orvane
