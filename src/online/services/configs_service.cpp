#include "online/services/configs_service.h"

#include "config_common/gateway.pb.h"
#include "configs/configs.pb.h"
#include "events/base_events.pb.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/app/app_data.h"
#include "frame/time/time_data.h"
#include "online/services/outdated_items.h"

namespace Orvane {
namespace {

using namespace MSConfigs;

const Engine::Logger cLog{"ConfigsService"};

constexpr Engine::Seconds cDownloadTimeout{30};

}  // namespace

ConfigsService::ConfigsService(const ServiceContext& context) : ServiceAbstract(context, cLog) {}

void ConfigsService::GetLatestConfigViaCDN(ConfigCrcs configsInfo,
                                           ResponseCallback<GetConfigResponse> callback) {
    GetMetadata([this, configsInfo = std::move(configsInfo), callback = std::move(callback)](
                    int code, const GetMetadataResponse* metadata) {
        if (!metadata) {
            callback(code, &GetConfigResponse::default_instance());
            return AnalyticsManager::LeaveBreadcrumb("ConfigsService_MetadataError");
        }
        TakeMetadata(code, *metadata);
        auto outdated = OutdatedItems(configsInfo, _lastCrcFromMetadata, "config", cLog);
        AnalyticsManager::LeaveBreadcrumb("ConfigsService_MetadataSuccess");
        if (outdated.empty()) {
            cLog.Info("All configs are up to date. Version: {0}", metadata->version());
            return callback(code, &GetConfigResponse::default_instance());
        }
        cLog.Info("Request updated configs. Version: {0}. Items count: {1}", metadata->version(),
                  outdated.size());
        GetConfig(metadata->version(), metadata->abtag(), std::move(outdated), callback);
    });
}

void ConfigsService::TakeMetadata(int code, const GetMetadataResponse& metadata) {
    _lastCrcFromMetadata = ConfigCrcs(metadata.crcs().begin(), metadata.crcs().end());
    CurrentAppData().SetMetadata({.configVersion = metadata.version(),
                                  .abTag = metadata.abtag(),
                                  .cdnAddress = metadata.cdnaddress(),
                                  .categoriesFolder = metadata.categoriesfolder(),
                                  .bundlesFolder = metadata.bundlesfolder(),
                                  .newsFolder = metadata.newsfolder(),
                                  .packsFolder = metadata.packsfolder(),
                                  .labels = {metadata.labels().begin(), metadata.labels().end()}});
    OnGetMetadataResult.Raise(code, metadata);
}

void ConfigsService::GetConfig(const std::string& version, const std::string& abTag,
                               std::vector<std::uint32_t> items,
                               ResponseCallback<GetConfigResponse> callback) {
    UrlParams params{{"version", version}};
    std::ranges::sort(items);
    for (const std::uint32_t id : items) params.emplace_back("items", std::to_string(id));
    if (!abTag.empty()) params.emplace_back("abtag", abTag);
    params.emplace_back("compress", "true");
    Call({.request = {.MethodPath = GetConfigMethod,
                      .Timeout = cDownloadTimeout,
                      .MethodType = "GET",
                      .RequestType = RequestType::SendViaHttp,
                      .URLParams = std::move(params)},
          .info = "get config",
          .running = "get config is already running"},
         MSConfigCommon::QueryParameters(), std::move(callback));
}

void ConfigsService::GetMetadata(ResponseCallback<GetMetadataResponse> callback) {
    Call({.request = {.MethodPath = GetMetadataMethod, .RequestType = RequestType::SendViaHttp},
          .running = "get metadata is already running"},
         GetMetadataRequest(), std::move(callback));
}

void ConfigsService::GetTime(ResponseCallback<GetTimeResponse> callback) {
    Call({.request = {.MethodPath = TimeMethod, .RepeatAttempts = 1},
          .info = "get config",
          .running = "get config is already running"},
         GetTimeRequest(), std::move(callback));
}

void ConfigsService::Notify(const MSEvents::Event& serverEvent) {
    if (serverEvent.type() != MSEvents::ETGlobalOffers && serverEvent.type() != MSEvents::ETAdsPlacements)
        return LogUnsupportedEvent(cLog, serverEvent);
    cLog.Debug("[DynamicItems] ServerTime: {0} NOTIFICATION EVENT", TimeData::ServerUnixTimeNow());
    OnNewDynamicItemsEvent.Raise();
}

}  // namespace Orvane
