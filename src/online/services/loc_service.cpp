/*
 * Finds out which of the caller's translation sets have changed and downloads just those.
 * GetLatestTranslationsViaCDN chains the other two requests: GetMetadata brings the version and
 * the checksums, OutdatedItems picks the names, and GetTranslations fetches them for that version.
 * If the metadata fails or nothing has changed, the chain ends early.
 */
#include "online/services/loc_service.h"

#include "config_common/gateway.pb.h"
#include "frame/analytics/analytics_manager.h"
#include "loc/loc.pb.h"
#include "online/services/outdated_items.h"

namespace Orvane {
namespace {

using namespace MSLoc;

const Engine::Logger cLog{"LocService"};

}  // namespace

LocService::LocService(const ServiceContext& context) : ServiceAbstract(context, cLog) {}

void LocService::GetLatestTranslationsViaCDN(LocaleCrcs localeCrc32,
                                             ResponseCallback<GetTranslationsResponse> callback,
                                             bool isCsvFormat) {
    GetMetadata([this, localeCrc32 = std::move(localeCrc32), callback = std::move(callback), isCsvFormat](
                    int code, const GetMetadataResponse* metadata) {
        // A null response means that the request failed. The caller then gets the same empty
        // response as when all is up to date, and only the code can tell the two apart.
        if (!metadata) {
            callback(code, &GetTranslationsResponse::default_instance());
            return AnalyticsManager::LeaveBreadcrumb("LocService_GetMetadataError");
        }
        // Stored before the comparison, so LastCrcFromMetadata is already fresh when the callback
        // runs, even if nothing needs a download.
        _lastCrcFromMetadata = LocaleCrcs(metadata->crcs().begin(), metadata->crcs().end());
        // If the client holds en=5 and fr=7, and the server announces de=1, en=5 and fr=9, the
        // result is fr alone: en matches, and de was not asked for.
        auto outdated = OutdatedItems(localeCrc32, _lastCrcFromMetadata, "localization", cLog);
        AnalyticsManager::LeaveBreadcrumb("LocService_GetMetadataSuccess");
        if (outdated.empty()) {
            cLog.Info("All localizations are up to date. Version: {0}", metadata->version());
            return callback(code, &GetTranslationsResponse::default_instance());
        }
        cLog.Info("Request updated localizations. Version: {0}. Items count: {1}", metadata->version(),
                  outdated.size());
        GetTranslations(metadata->version(), std::move(outdated), callback, isCsvFormat);
    });
}

void LocService::GetTranslations(const std::string& version, std::vector<std::string> items,
                                 ResponseCallback<GetTranslationsResponse> callback, bool isCsvFormat) {
    UrlParams params{{"version", version}, {"is_csv", isCsvFormat ? "true" : "false"}};
    // The same sets then give the same URL in whatever order they were passed, which lets an HTTP
    // cache reuse the answer.
    std::ranges::sort(items);
    // The key repeats, once for each name: fr and en become items=en and items=fr.
    for (const std::string& name : items) params.emplace_back("items", name);
    Call({.request = {.MethodPath = GetTranslationsMethod,
                      .MethodType = "GET",
                      .RequestType = RequestType::SendViaHttp,
                      .URLParams = std::move(params)},
          .info = "get translations",
          .running = "get translations is already running"},
         MSConfigCommon::QueryParameters(), std::move(callback));
}

void LocService::GetMetadata(ResponseCallback<GetMetadataResponse> callback) {
    Call({.request = {.MethodPath = GetMetadataMethod}, .running = "get metadata is already running"},
         GetMetadataRequest(), std::move(callback));
}

}  // namespace Orvane
