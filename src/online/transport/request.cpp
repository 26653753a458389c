#include "online/transport/request.h"

#include <stdexcept>

#include "engine/log/logger.h"
#include "frame/app/app_settings.h"
#include "frame/app/app_single_point.h"
#include "frame/time/time_data.h"
#include "frame/utils/guid.h"
#include "frame/utils/parse_int.h"
#include "online/transport/http_transport_request.h"
#include "online/transport/request_constants.h"
#include "online/transport/response_code.h"
#include "online/transport/session_interface.h"
#include "online/transport/web_request_via_web_socket.h"

namespace Orvane {
namespace {

using namespace Engine;
using namespace RequestConstants;
using namespace ResponseCode;

const Logger cLog{"Request"};

// The transport waits a little longer than the server is told to take.
constexpr Seconds cTransportSlack = 1s;
constexpr const char* cNoSessionToken = "placeholdervalueunsetbearer";
// Any later, and arithmetic on dates would overflow.
constexpr std::int64_t cLatestServerTimeMs = 9'000'000'000'000;

void LearnServerTime(const HttpHeaders& headers) {
    const auto unixMs = ParseInt64(FindHeader(headers, RESPONSE_HEADER_SERVER_TIME).value_or(""));
    if (unixMs && *unixMs >= 0 && *unixMs <= cLatestServerTimeMs) TimeData::UpdateServerTime(*unixMs);
}

}  // namespace

Request::Request(IWebSocket& socket, RequestMetadata metadata, const ProtoMessage& postData,
                 IService& service, ISession& session)
    : _metadata(std::move(metadata)),
      _service(service),
      _session(session),
      _id(NewGuid()),
      _serviceGroupIndex(service.GroupIndex()),
      _webRequest(CreateWebRequest(socket, MessageToBytes(postData))) {}

Request::~Request() {
    cLog.Debug("request was disposed {0}", _id);
}

std::unique_ptr<IWebRequest> Request::CreateWebRequest(IWebSocket& socket, std::string requestData) const {
    const INetworkFactory& factory = AppSinglePoint::Instance().NetworkFactory();
    const Seconds timeout = _metadata.Timeout + cTransportSlack;
    switch (_metadata.RequestType) {
        case RequestType::SendViaWebSocket:
            if (socket.State() == WebSocketState::Open) {
                return factory.CreateWebRequest<WebRequestViaWebSocket>(WRVWDataContainer{
                    &socket, Method(), std::move(requestData), timeout, _metadata.MethodType});
            }
            [[fallthrough]];
        case RequestType::SendViaHttp:
            return factory.CreateWebRequest<HttpTransportRequest>(HttpRequestDataContainer{
                Method(), std::move(requestData), timeout, _metadata.MethodType, _metadata.URLParams});
    }
    throw std::invalid_argument(
        fmt::format("Don't find request type {0}", static_cast<int>(_metadata.RequestType)));
}

void Request::Post() {
    if (_status != RequestStatus::New && _status != RequestStatus::NeedRepeat)
        return cLog.Error("invalid status for post request {0}", _status);
    _status = RequestStatus::InProcess;
    _webRequest->SetHeaders(BuildHeaders());
    ++_attempts;
    if (!_code0QuietSince) _code0QuietSince = Time::Real();
    _webRequest->Post();
}

HttpHeaders Request::BuildHeaders() const {
    const IAppData& app = CurrentAppData();
    HttpHeaders headers{{REQUEST_HEADER_CONTENT_TYPE, "application/proto"},
                        {REQUEST_HEADER_USER_AGENT, app.UserAgent()},
                        {REQUEST_HEADER_ACCEPT_LANGUAGE, app.Language()},
                        {REQUEST_HEADER_UTC_OFFSET, app.UTCOffset()},
                        {REQUEST_HEADER_REQUEST_ID, _id}};
    const auto addText = [&](const char* name, const std::string& value) {
        if (!value.empty()) headers.emplace_back(name, value);
    };
    const auto addNumber = [&](const char* name, std::int64_t value) {
        if (value > 0) headers.emplace_back(name, std::to_string(value));
    };
    addText(REQUEST_HEADER_ABTAG, app.ABTag());
    if (std::ranges::count(NO_X_CONFIG_VERSION_IN_REQUESTS, Method()) == 0)
        addText(REQUEST_HEADER_CONFIG_VERSION, app.ConfigVersion());
    addText(REQUEST_HEADER_CONFIG_TAG, AppSettings::Instance().XConfigTag);
    if (_metadata.RequiredSessionToken)
        addText(REQUEST_HEADER_SESSION,
                _session.SessionToken().empty() ? cNoSessionToken : _session.SessionToken());
    addNumber(REQUEST_HEADER_CLIENT_TIME, _metadata.ClientTime);
    addNumber(REQUEST_HEADER_TIMEOUT, AnnouncedTimeout().count());
    return headers;
}

std::chrono::milliseconds Request::AnnouncedTimeout() const {
    return std::isinf(_metadata.Timeout.count())
               ? 0s
               : std::chrono::floor<std::chrono::seconds>(_metadata.Timeout);
}

void Request::Update() {
    if (_status != RequestStatus::InProcess || !_webRequest->IsDone()) return;
    const ResultEntry& result = _webRequest->Result();
    const bool notReached = IsCannotConnectToDestinationHost(result.Code);
    if (!notReached) _metadata.DecRepeatAttempts();

    AppSinglePoint::Instance().InvokeServerReachabilityEvent(result.Code, notReached);
    if (result.Code == cNeedUpdate) AppSinglePoint::Instance().InvokeNeedUpdateEvent();

    if (!IsRepeatRequired(result.Code)) return TakeResult(result);
    if (result.Code == cUnauthorized) _session.RefreshSession();
    ScheduleRepeat(result);
}

bool Request::IsRepeatRequired(int code) const {
    // A new session would change nothing for a call that needs none, and the sign-in is such a call.
    if (code == cUnauthorized) return _metadata.RequiredSessionToken;
    if (code == cTimeout || code == cConflict) return true;
    return _metadata.IsRepeatPossible && (code == cServerError || IsCannotConnectToDestinationHost(code));
}

void Request::ScheduleRepeat(const ResultEntry& result) {
    LogFailedRepeat(result);
    _timeToStart = Time::Real() + _metadata.DelayTimeBetweenAttempts;
    _webRequest->Reset();
    _status = RequestStatus::NeedRepeat;
}

void Request::LogFailedRepeat(const ResultEntry& result) {
    if (result.Code == DEFAULT) {
        if (Time::Real() - *_code0QuietSince <= AnnouncedTimeout()) return;
        _code0QuietSince = Time::Real();
    }
    cLog.Error("failed to make request {0} {1}", _id, result.RawResponse);
    constexpr std::string_view cRepeating = "failed request repeating, {0} {1} {2}";
    if (result.Code == cUnauthorized) {
        cLog.Warn(cRepeating, _id, Method(), result.Error);
    } else {
        cLog.Error(cRepeating, _id, Method(), result.Error);
    }
    LogAttempt("failed request repeating {0} {1} {2} {3} {4} {5}");
}

void Request::TakeResult(const ResultEntry& result) {
    LearnServerTime(result.Headers);
    _isError = result.IsError;
    _code = result.Code;
    _status = RequestStatus::HasResponse;
    if (_isError) return LogAttempt("failed to make request {0} {1} {2} {3} {4} {5}");
    _rawResponse = result.RawResponse;
    LogAttempt("successed to make www request {0} {1} {3} {4} {5}");
}

void Request::LogAttempt(std::string_view text) const {
    const ResultEntry& result = _webRequest->Result();
    cLog.Debug(text, _id, Method(), result.Error, result.Code, _webRequest->Duration(), _attempts);
}

void Request::Complete() {
    if (_status != RequestStatus::HasResponse)
        return cLog.Error("invalid status for complete request {0}", _status);
    _status = RequestStatus::Done;
    _service.Notify(*this);
}

void Request::Abort() {
    _code = FORCE_ABORTED;
    _isError = true;
    _status = RequestStatus::Done;
    _service.Notify(*this);
}

}  // namespace Orvane
