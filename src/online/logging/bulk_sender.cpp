/*
 * Carries a batch through three states: Send stores it as pending, Update posts it once its time
 * has come, and OnPosted goes back to idle on success or to pending, with a later time, on
 * failure. The batch stays in place until a later Send replaces it, so a retry uploads the same
 * records. The mutex guards the state, since Send may run on a different thread from Update.
 */
#include "online/logging/bulk_sender.h"

#include "engine/core/runtime.h"
#include "online/logging/internal_logger.h"
#include "online/transport/request_constants.h"
#include "platform/network.h"

namespace Orvane {
namespace {

using namespace Engine;

constexpr Seconds cUploadTimeout{5};
constexpr Seconds cBackOffUnit{5};
constexpr int cMostDoublings = 6;
constexpr int cFirstErrorStatus = 400;

}  // namespace

bool BulkSender::CanSend(const std::string& listenerUrl) const {
    const std::scoped_lock lock(_mutex);
    return _state == State::Idle && !listenerUrl.empty();
}

void BulkSender::Send(std::vector<OnlineLoggingEvent> records, const BulkSenderOptions& options) {
    const std::scoped_lock lock(_mutex);
    // Tested again because another thread may have sent a batch since CanSend was asked. The
    // records passed in are then dropped.
    if (_state != State::Idle || options.ListenerUrl.empty()) return;
    _state = State::Pending;
    // Zero lets the next Update post without waiting.
    _nextAttemptAt = {};
    _logz = std::move(records);
    _options = options;
}

void BulkSender::Update() {
    std::unique_lock lock(_mutex);
    if (_state != State::Pending || Time::Real() < _nextAttemptAt) return;
    _state = State::Posting;
    // Nobody changes the batch now. What the client may log comes back here, so the lock must be free.
    lock.unlock();
    _upload = Platform::Get<IHttpClient>().Send(BuildUpload(), std::bind_front(&BulkSender::OnPosted, this));
}

HttpRequest BulkSender::BuildUpload() const {
    std::string lines;
    // One JSON record per line, with no line break after the last.
    for (const OnlineLoggingEvent& record : _logz) lines += (lines.empty() ? "" : "\n") + ToJsonLine(record);
    HttpRequest request{.url = _options.ListenerUrl,
                        .headers = {{RequestConstants::REQUEST_HEADER_USER_AGENT, _options.UserAgent},
                                    {RequestConstants::REQUEST_HEADER_ACCEPT_LANGUAGE, _options.Lang}},
                        .timeout = cUploadTimeout};
    request.SetForm(
        {.field = "file", .fileName = "file", .contentType = "text/plain; charset=utf-8", .bytes = lines});
    return request;
}

void BulkSender::OnPosted(const HttpResponse& response) {
    const std::scoped_lock lock(_mutex);
    // Any finished response below 400 counts as taken, redirects included. A timeout or a lost
    // connection does not finish, so it leads to a retry.
    if (response.outcome == HttpOutcome::Finished && response.status < cFirstErrorStatus) {
        _state = State::Idle;
        _retryAttempt = 0;
        return InternalLogger::Log(_options.Debug, "Sent bulk log messages to server successfully.");
    }
    InternalLogger::Log(_options.Debug, "OnlineLog ERROR {0} {1} {2}", response.error, _options.ListenerUrl,
                        response.status);
    _state = State::Pending;
    // The wait doubles with each failure in a row: 10 seconds after the first, 20 after the
    // second, and 320 from the sixth on, where the cap also keeps the shift small.
    _retryAttempt = std::min(_retryAttempt + 1, cMostDoublings);
    _nextAttemptAt = Time::Real() + (1 << _retryAttempt) * cBackOffUnit;
}

}  // namespace Orvane
