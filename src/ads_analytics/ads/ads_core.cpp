/*
 * Keeps a stored queue of ad impressions and reports them to the server, oldest first and one at a
 * time. AddEntry appends a record and saves, and each call to ProcessImpressions sends at most the
 * front one. OnReported removes that record only after success, so a failed report stays in the
 * queue for a later call. Every change is written to storage at once, and the constructor reads
 * the queue back, so unreported impressions survive a restart.
 */
#include "ads_analytics/ads/ads_core.h"

#include "ads/ads.pb.h"
#include "engine/core/ascii.h"
#include "engine/log/logger.h"
#include "frame/app/app_data.h"
#include "frame/locator/di.h"
#include "frame/storage/app_storage.h"
#include "frame/time/time_data.h"
#include "online/online_interface.h"
#include "online/services/ads_service_interface.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"AdsCore"};

constexpr const char* cListName = "AdsImpressionsToServer";

// All that the log shows of a record: the rest identifies the player.
std::string TransactionOf(const ImpressionRecord& record) {
    return TextOf(record, "transaction_id");
}

}  // namespace

// An empty storage key turns the queue off: nothing is loaded, and AddEntry keeps nothing.
AdsCore::AdsCore(std::string adsId, std::string storageKey)
    : _adsUnitId(std::move(adsId)), _storageKey(std::move(storageKey)) {
    LoadProgress();
}

void AdsCore::AddEntry(const ImpressionRecord& record) {
    if (_storageKey.empty()) return;
    const std::string transaction = TransactionOf(record);
    cLog.Info("added impression into local storage {0}", transaction);
    auto& records = _adsLocalData.AdsImpressionsToServer;
    // The transaction ID identifies a record, so the same impression added twice is queued once
    // for as long as the first is waiting.
    if (std::ranges::count(records, transaction, TransactionOf) > 0) {
        cLog.Warn("ignoring impression into local storage {0}", transaction);
        return;
    }
    records.push_back(record);
    SaveProgress();
}

// Returns true while a report is under way, whether just sent or still unanswered, and false if
// nothing was sent. The caller has to call again for the next record.
bool AdsCore::ProcessImpressions() {
    if (!_requestInProgress.expired()) return true;
    auto* online = DI::TryGet<IOnline>();
    if (_adsLocalData.AdsImpressionsToServer.empty() || !online) return false;

    const ImpressionRecord& record = _adsLocalData.AdsImpressionsToServer.front();
    cLog.Info("start saving ads {0} {1}", TransactionOf(record), _adsUnitId);
    auto info = ToAdsInfo(record);
    // A record that cannot be converted would block all those behind it, so it is dropped. It is
    // logged first, because RemoveOldest leaves the reference `record` dangling.
    if (!info) {
        cLog.Warn("removed invalid data from impression {0}", TransactionOf(record));
        RemoveOldest();
        return false;
    }

    MSAds::OnImpressionRequest request;
    *request.mutable_adsinfo() = std::move(*info);
    // The token lives only as long as the callback that holds it, and _requestInProgress merely
    // watches it. If the callback is destroyed without being called, the token expires and the
    // next call may send again.
    const auto inProgress = std::make_shared<char>();
    _requestInProgress = inProgress;
    online->AdsService().OnImpression(
        request, _tasks.Guard([this, inProgress](int code, const auto*) { OnReported(code); }));
    return true;
}

// Turns what the SDK tells of an ad into a record for the queue. The SDK's own unit goes under
// ad_unit_id and this object's under ad_unit_name. Revenue that is not above zero is stored as
// 0.0, so -1 becomes 0.0. The time is the server's, not the device's.
ImpressionRecord AdsCore::BuildAdInfoContainer(const std::string& transactionID,
                                               const Platform::AdInfo& adInfo) const {
    const IAppData& appData = CurrentAppData();
    const auto& sdk = Platform::Get<Platform::IAdsSdk>();
    return {
        {"user_id", appData.UserID()},
        {"ad_unit_id", adInfo.adUnitId},
        {"ad_unit_name", _adsUnitId},
        {"cc", sdk.Configuration().countryCode},
        {"device_type", sdk.Display().isTablet ? "Tablet" : "Phone"},
        {"format", Engine::Ascii::ToLower(adInfo.format)},
        {"idfa", appData.IDFA()},
        {"network", adInfo.network},
        {"network_placement", adInfo.networkPlacement},
        {"placement", adInfo.placement},
        {"platform", appData.Platform()},
        {"precision", adInfo.revenuePrecision},
        {"revenue", adInfo.revenue > 0 ? adInfo.revenue : 0.0},
        {"transaction_id", transactionID},
        {"ts", TimeData::ToUnixTimeLong(TimeData::ServerDateTimeNow())},
        {"waterfall_name", adInfo.waterfallName},
        {"segment_id", appData.AdsLabel()},
        {"creative_identifier", adInfo.creativeId},
    };
}

void AdsCore::LoadProgress() {
    if (_storageKey.empty()) return;
    try {
        const auto stored = nlohmann::ordered_json::parse(AppStorage::Get(_storageKey, "{}"));
        // Stored data without the list gives an empty queue, as on a first start.
        _adsLocalData.AdsImpressionsToServer = stored.value(cListName, std::vector<ImpressionRecord>());
    } catch (const nlohmann::json::exception& error) {
        // The exception's text would quote the records.
        cLog.Error("The impressions stored under {0} are damaged and were dropped (error {1})", _storageKey,
                   error.id);
        // The failed read has left the queue empty, so this overwrites the damaged text and the
        // error does not come back at the next start.
        SaveProgress();
    }
}

void AdsCore::SaveProgress() const {
    nlohmann::ordered_json stored;
    stored[cListName] = _adsLocalData.AdsImpressionsToServer;
    // Writes compact JSON. Bytes that are not valid UTF-8 are replaced, where the library's
    // default would throw and the queue would go unsaved.
    AppStorage::Add(_storageKey, stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AdsCore::OnReported(int code) {
    // The running callback still holds the token, so it would not have expired by itself yet.
    _requestInProgress.reset();
    if (code != cSuccessResCode) return;
    // The front is still the record that was sent: new ones go to the back, and ProcessImpressions
    // removes nothing while a report is under way.
    cLog.Info("removed impression from local storage {0}",
              TransactionOf(_adsLocalData.AdsImpressionsToServer.front()));
    RemoveOldest();
}

// The queue must not be empty. Both callers have just used its front record.
void AdsCore::RemoveOldest() {
    auto& records = _adsLocalData.AdsImpressionsToServer;
    records.erase(records.begin());
    SaveProgress();
}

}  // namespace Orvane
