#include "online/transport/online_web_socket.h"

#include <limits>

#include "engine/log/logger.h"
#include "events/base_events.pb.h"
#include "frame/app/app_settings.h"
#include "frame/app/app_single_point.h"
#include "online/transport/network_info.h"
#include "online/transport/request_constants.h"
#include "online/transport/response_code.h"
#include "online/transport/session_id.h"
#include "online/transport/session_interface.h"
#include "platform/network.h"
#include "protocol/message.h"

namespace Orvane {
namespace {

using namespace Engine;
using namespace RequestConstants;

const Logger cLog{"OnlineWebSocket"};

constexpr Seconds cErrorLogCooldown = 15s;
constexpr Seconds cReconnectPeriod = 10us;
constexpr Seconds cReconnectPeriodOnNoInternet = 3s;
constexpr auto cPingPeriod = 1000ms;
constexpr auto cSilenceLimit = 5s;
constexpr std::string_view cEverydayError = "TCP Stream closed unexpectedly by the remote server";

}  // namespace

WebSocketState OnlineWebSocket::State() const {
    if (!_client) return WebSocketState::Closed;
    switch (_client->GetState()) {
        case WebSocket::State::Connecting: return WebSocketState::Connecting;
        case WebSocket::State::Open: return WebSocketState::Open;
        case WebSocket::State::Closed: return WebSocketState::Closed;
    }
    return WebSocketState::Unknown;
}

std::int64_t OnlineWebSocket::Latency() const {
    return State() == WebSocketState::Open ? _client->Latency().count()
                                           : std::numeric_limits<std::int64_t>::max();
}

void OnlineWebSocket::Send(const MSEvents::Event& event) {
    if (_client) _client->SendBinary(MessageToBytes(event));
}

void OnlineWebSocket::Connect(ISession& sessionService) {
    _sessionService = &sessionService;
    _reconnectTime.reset();
    if (_client) {
        cLog.Error("Socket exists already. It will be closed and reopened again.");
        Close();
    }
    _client = std::make_unique<WebSocket>(Platform::Get<IWebSocketClient>(),
                                          WebSocketRequest{.url = _serverAddress,
                                                           .headers = HandshakeHeaders(),
                                                           .pingPeriod = cPingPeriod,
                                                           .silenceLimit = cSilenceLimit});
    _clientEvents += _client->OnOpen.Subscribe([start = Time::Real()] {
        cLog.Info("websocket connection is established {0} ms",
                  std::chrono::round<std::chrono::milliseconds>(Time::Real() - start).count());
    });
    _clientEvents += _client->OnText.Subscribe(
        [](const std::string& text) { cLog.Warn("websocket got text message {0}", text); });
    _clientEvents += _client->OnBinary.Subscribe(std::bind_front(&OnlineWebSocket::OnBinary, this));
    _clientEvents += _client->OnClosed.Subscribe(std::bind_front(&OnlineWebSocket::OnClosed, this));
    _clientEvents += _client->OnError.Subscribe(std::bind_front(&OnlineWebSocket::OnError, this));
}

void OnlineWebSocket::Update() {
    if (std::exchange(_invokeNeedUpdateEvent, false)) {
        AppSinglePoint::Instance().InvokeNeedUpdateEvent();
    } else if (_reconnectTime && *_reconnectTime < Time::Real()) {
        Connect(*_sessionService);
    }
}

void OnlineWebSocket::Close() {
    if (!_client) return;
    _clientEvents.Clear();
    const auto client = std::move(_client);
    try {
        OnClose.Raise();
    } catch (const std::exception& error) {
        cLog.Error(error, "exception during OnClose event call");
    }
}

void OnlineWebSocket::Dispose() {
    Close();
    _reconnectTime.reset();
    _sessionService = nullptr;
}

HttpHeaders OnlineWebSocket::HandshakeHeaders() const {
    const IAppData& app = CurrentAppData();
    HttpHeaders headers{{REQUEST_HEADER_USER_AGENT, app.UserAgent()},
                        {REQUEST_HEADER_ACCEPT_LANGUAGE, app.Language()},
                        {REQUEST_HEADER_SESSION, _sessionService->SessionToken()},
                        {REQUEST_HEADER_DEVICE_ID, app.DeviceID()},
                        {REQUEST_HEADER_SESSION_ID, SessionID::Current()},
                        {REQUEST_HEADER_UTC_OFFSET, app.UTCOffset()}};
    if (!app.ABTag().empty()) headers.emplace_back(REQUEST_HEADER_ABTAG, app.ABTag());
    if (const std::string& tag = AppSettings::Instance().XConfigTag; !tag.empty())
        headers.emplace_back(REQUEST_HEADER_CONFIG_TAG, tag);
    return headers;
}

void OnlineWebSocket::OnBinary(const std::string& bytes) {
    if (const auto event = MessageFromBytes<MSEvents::Event>(bytes)) {
        OnMessage.Raise(*event);
    } else {
        cLog.Error("dropped a frame of {0} bytes that is no event", bytes.size());
    }
}

void OnlineWebSocket::OnClosed(const WebSocketEvents::Closed& closed) {
    cLog.Info("websocket closed {0} {1}", closed.code, closed.reason);
    Close();
    ScheduleReconnect();
}

void OnlineWebSocket::OnError(const WebSocketEvents::Failed& failure) {
    LogError(failure.reason);
    Close();
    if (failure.handshakeStatus == ResponseCode::cUnauthorized) {
        _sessionService->RefreshSession();
    } else if (failure.handshakeStatus == ResponseCode::cNeedUpdate) {
        _invokeNeedUpdateEvent = true;
    } else {
        ScheduleReconnect();
    }
}

void OnlineWebSocket::LogError(const std::string& reason) {
    if (reason.empty() || reason.find(cEverydayError) != std::string::npos) return;
    if (reason == _errorMessage && Time::Real() - _errorMessageTime <= cErrorLogCooldown) return;
    _errorMessage = reason;
    _errorMessageTime = Time::Real();
    cLog.Debug("websocket error description: {0}", reason);
}

void OnlineWebSocket::ScheduleReconnect() {
    _reconnectTime =
        Time::Real() + (NetworkInfo::IsNetworkReachable() ? cReconnectPeriod : cReconnectPeriodOnNoInternet);
}

}  // namespace Orvane
