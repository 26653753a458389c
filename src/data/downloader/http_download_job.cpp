#include "data/downloader/http_download_job.h"

#include "data/configs/game_configs_accessor.h"
#include "engine/core/seconds.h"
#include "engine/log/logger.h"
#include "platform/network.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"HttpDownloadJob"};

constexpr int cTimeoutSeconds = 25;
constexpr int cConnectTimeoutSeconds = 10;

FileData TakeData(Engine::HttpResponse& response, const std::string& address) {
    using enum Engine::HttpOutcome;
    switch (response.outcome) {
        case Finished:
            if (!response.IsSuccess()) {
                cLog.Warn(
                    "Request finished Successfully, but the server sent an error. Status Code: "
                    "{0}-{1} Message: {2} {3}",
                    response.status, response.statusMessage, response.body, address);
            } else if (response.body.empty()) {
                cLog.Warn("Request finished with an empty body. Status Code: {0} {1}", response.status,
                          address);
            } else {
                return std::move(response.body);
            }
            break;
        case Failed:
            cLog.Error("Request Finished with Error! {0}",
                       response.error.empty() ? "No Exception" : response.error);
            break;
        case Aborted: cLog.Warn("Request Aborted!"); break;
        case ConnectionTimedOut: cLog.Error("Connection Timed Out!"); break;
        case TimedOut: cLog.Error("Processing the request Timed Out!"); break;
    }
    return std::nullopt;
}

Engine::Seconds TimeoutConstant(const std::string& name, int defaultSeconds) {
    return Engine::Seconds(GameConfigsAccessor::GetIntConstant(name, defaultSeconds));
}

}  // namespace

void HttpDownloadJob::SendRequest(RequestHolder holder, OnComplete onComplete) {
    Engine::HttpRequest request{
        .url = holder.request->FullWebAddress(),
        .headers = {{"cache-control", "max-age=86400"}},
        .connectTimeout = TimeoutConstant("downloader_connect_timeout", cConnectTimeoutSeconds),
        .timeout = TimeoutConstant("downloader_timeout", cTimeoutSeconds)};

    // The job is freed first: completing resumes the caller, who may go as far as destroying the downloader.
    _call = Platform::Get<Engine::IHttpClient>().Send(
        std::move(request), [this, holder, onComplete](Engine::HttpResponse response) {
            const auto finished = std::exchange(_call, std::nullopt);
            FileData data = TakeData(response, holder.request->FullWebAddress());
            const bool isSuccess = data.has_value();
            holder.request->DecRetriesCount();
            holder.request->SetResult(response.status, isSuccess, std::move(data));
            onComplete(holder);
        });
}

}  // namespace Orvane
