/*
 * Keeps one financial log call under way at a time and the rest in a queue. SaveFinLog adds to the
 * back and starts sending if nothing is under way, and each answer makes SendNext take the next
 * call from the front. _isSending links the two and falls back to false only when SendNext finds
 * the queue empty.
 */
#include "online/services/logz_service.h"

#include "engine/core/failure.h"
#include "logz/logz.pb.h"
#include "online/transport/requests_worker.h"

namespace Orvane {
namespace {

using namespace MSLogz;

const Engine::Logger cLog{"LogzService"};

}  // namespace

LogzService::LogzService(const ServiceContext& context)
    : ServiceAbstract(context, cLog), _requests(context.requests) {}

void LogzService::SaveFinLog(const SaveFinLogRequest& request,
                             ResponseCallback<SaveFinLogResponse> callback) {
    // The request is copied, since the caller's object may be gone when its turn comes.
    _logQueue.push_back({std::make_shared<SaveFinLogRequest>(request), std::move(callback)});
    if (_isSending) return cLog.Warn("save fin log is already running. enqueue");
    SendNext();
}

void LogzService::Flush() {
    _requests.Update();
}

void LogzService::Dispose() {
    ServiceAbstract::Dispose();
    _logQueue.clear();
}

// It still counts as sending during a callback, so that a call made there goes behind those that wait.
void LogzService::SendNext() {
    _isSending = !_logQueue.empty();
    if (!_isSending) return;
    const QueuedCall next = std::move(_logQueue.front());
    _logQueue.pop_front();
    Call<SaveFinLogResponse>(
        {.request = {.MethodPath = SaveFinLogMethod, .RequestType = RequestType::SendViaHttp},
         .info = "save fin log"},
        *next.request, [this, callback = next.callback](int code, const SaveFinLogResponse* response) {
            if (callback)
                Engine::RunReporting("Answering a financial log call", [&] { callback(code, response); });
            SendNext();
        });
}

}  // namespace Orvane
