/*
 * Sends a call as a request event over the shared socket and turns whatever ends it into a stored
 * result: the matching response, a closed socket or the deadline. Post subscribes, starts the
 * timer and then sends; OnMessage or Fail records the outcome, and StopListening drops the other
 * ways to end. Nobody is called back, so the owner has to poll IsDone. A repeat needs Reset before
 * the next Post.
 */
#include "online/transport/web_request_via_web_socket.h"

#include <stdexcept>

#include "events/base_events.pb.h"
#include "online/transport/request_constants.h"
#include "online/transport/response_code.h"
#include "protocol/message.h"
#include "protocol/message_json.h"
#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

using namespace RequestConstants;

// Added to the call's own time-out, so a call that allows 10 s fails here after 11.
constexpr Engine::Seconds cDeadlineSlack{1};
constexpr std::string_view cSocketClosing = "socket closing";

// The handshake has told the server the rest.
constexpr std::array cEventHeaders{REQUEST_HEADER_CLIENT_TIME, REQUEST_HEADER_TIMEOUT,
                                   REQUEST_HEADER_ABTAG,       REQUEST_HEADER_CONFIG_VERSION,
                                   REQUEST_HEADER_SESSION,     REQUEST_HEADER_ACCEPT_LANGUAGE};

}  // namespace

// The check precedes the base's Initialize, so a refused container leaves the request as it was.
void WebRequestViaWebSocket::Initialize(const std::string& serverAddress, WRVWDataContainer container) {
    if (container.MethodType != "POST") throw std::invalid_argument("unsupported method");
    AbstractWebRequest::Initialize(serverAddress, std::move(container));
}

void WebRequestViaWebSocket::Post() {
    BeginAttempt();
    // Ends the attempt at once, before there is a subscription or a timer, and the poller finds
    // this failure like any other.
    if (!CanPost()) return Fail(ResponseCode::DEFAULT, cSocketClosing);

    // Listening starts before the frame is sent, so that an answer or a close raised during Send
    // is not missed.
    _socketEvents +=
        _data.Socket->OnMessage.Subscribe(std::bind_front(&WebRequestViaWebSocket::OnMessage, this));
    _socketEvents += _data.Socket->OnClose.Subscribe([this] { Fail(ResponseCode::DEFAULT, cSocketClosing); });
    _deadline.emplace(_data.Timeout + cDeadlineSlack, [this] { Fail(ResponseCode::cTimeout, "timeout"); });
    _waiting = Engine::Runtime::Current().HoldBusy("an answer over the event socket to " + _data.Method);
    SendFrame();
}

void WebRequestViaWebSocket::Reset() {
    AbstractWebRequest::Reset();
    StopListening();
}

std::string WebRequestViaWebSocket::RequestId() const {
    return Engine::FindHeader(_headers, REQUEST_HEADER_REQUEST_ID).value_or("");
}

void WebRequestViaWebSocket::SendFrame() const {
    MSEvents::Event frame;
    frame.set_type(MSEvents::ETRequest);
    // Drops the leading slashes: "/a/b" becomes "a/b". For a path of slashes alone the search
    // finds nothing, and the cap at the size makes it empty where substr would otherwise throw.
    frame.set_path(Method().substr(std::min(Method().find_first_not_of('/'), Method().size())));
    frame.set_payload(_data.RequestData);
    frame.set_requestid(RequestId());
    for (const char* name : cEventHeaders) {
        // A header that is not set is left out of the frame, not sent empty.
        if (const auto value = Engine::FindHeader(_headers, name))
            AppendMapEntry(frame, MSEvents::Event::kHeadersFieldNumber, name, RepairUtf8(*value));
    }
    _data.Socket->Send(frame);
}

void WebRequestViaWebSocket::OnMessage(const MSEvents::Event& event) {
    // All calls share the socket, so each hears the answers to the others and has to pass over
    // them.
    if (event.type() != MSEvents::ETResponse || event.requestid() != RequestId()) return;
    ResultEntry result{.Code = static_cast<int>(event.statuscode()), .RawResponse = event.payload()};
    for (const auto& [name, value] : event.headers()) result.Headers.emplace_back(name, value);
    result.IsError = !ResponseCode::IsSuccessStatusCode(result.Code);
    if (result.IsError) {
        result.Error = fmt::format("Websocket request error. Url: {0} duration: {1}ms result ev: {2}", _url,
                                   ElapsedMs(), MessageToJson(event));
    }
    EndAttempt(std::move(result));
    StopListening();
}

// The result carries the cause but no body and no headers, unlike an error that the server
// answered.
void WebRequestViaWebSocket::Fail(int code, std::string_view cause) {
    EndAttempt(
        {.Error = fmt::format("Request was aborted by {0}. url: {1} duration: {2}", cause, _url, ElapsedMs()),
         .Code = code,
         .IsError = true});
    StopListening();
}

// Runs after every outcome and on Reset. Were the timer left, it could overwrite an answer with a
// time-out; were the subscriptions left, a late frame could overwrite a failure.
void WebRequestViaWebSocket::StopListening() {
    _socketEvents.Clear();
    _waiting.reset();
    _deadline.reset();
}

}  // namespace Orvane
