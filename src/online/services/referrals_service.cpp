#include "online/services/referrals_service.h"

#include "frame/analytics/analytics_manager.h"
#include "frame/storage/app_storage.h"
#include "protocol/utf8_repair.h"
#include "referrals/referrals.pb.h"

namespace Orvane {
namespace {

using namespace MSReferrals;
using PlayerPrefsKeys::KeyAttributionAdId;

const Engine::Logger cLog{"ReferralsService"};

}  // namespace

ReferralsService::ReferralsService(const ServiceContext& context) : ServiceAbstract(context, cLog) {
    cLog.Info("referrals start listening for adid");
    auto* attribution = AnalyticsManager::GetTracker<IAttributionSource>();
    if (!attribution) {
        cLog.Warn("referrals found no attribution tracker");
        return;
    }
    if (const std::string adid = attribution->AttributionAdid(); !adid.empty()) OnAdid(adid);
    _adidReported = attribution->OnGetAdid.Subscribe(std::bind_front(&ReferralsService::OnAdid, this));
}

void ReferralsService::RegisterADID(const std::string& adid,
                                    ResponseCallback<RegisterADIDResponse> callback) {
    RegisterADIDRequest request;
    request.set_adid(RepairUtf8(adid));
    Call({.request = {.MethodPath = RegisterADIDMethod},
          .info = "register adid {0}",
          .running = "register adid is already running"},
         request, std::move(callback));
}

void ReferralsService::Dispose() {
    ServiceAbstract::Dispose();
    _adidReported.Reset();
}

void ReferralsService::OnAdid(const std::string& adid) {
    cLog.Info("referrals received adid");
    if (adid.empty()) return cLog.Info("referrals adid is null or empty");
    if (adid == AppStorage::Get(KeyAttributionAdId, ""))
        return cLog.Info("referrals received adid already registered");

    cLog.Info("referrals register adid: {0}", adid);
    RegisterADID(adid, [adid](int code, const RegisterADIDResponse*) {
        if (code != cSuccessResCode) return cLog.Error("failed to register adid {0}", code);
        cLog.Info("referrals register adid success");
        AppStorage::Add(KeyAttributionAdId, adid);
    });
}

}  // namespace Orvane
