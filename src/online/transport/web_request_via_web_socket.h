// Carries one call over the event socket: a request frame, and the response frame with the same id.
#pragma once

#include <optional>

#include "frame/time/timer.h"
#include "online/transport/web_request.h"
#include "online/transport/web_socket_interface.h"

namespace Orvane {

struct WRVWDataContainer {
    IWebSocket* Socket = nullptr;
    std::string Method;  // the path
    std::string RequestData;
    Engine::Seconds Timeout{};
    std::string MethodType;
};

// A time-out is 408, and a socket that is or gets closed is 0. The id stays across repeats, so a late answer
// to one attempt also ends the next.
class WebRequestViaWebSocket final : public AbstractWebRequest<WRVWDataContainer> {
public:
    // Throws for a method type other than "POST".
    void Initialize(const std::string& serverAddress, WRVWDataContainer container) override;

    bool CanPost() const override { return _data.Socket->State() == WebSocketState::Open; }
    void Post() override;
    void Reset() override;

private:
    std::string RequestId() const;
    void SendFrame() const;
    void OnMessage(const MSEvents::Event& event);
    void Fail(int code, std::string_view cause);
    void StopListening();

    Engine::Subscriptions _socketEvents;
    std::optional<Timer> _deadline;
    Engine::BusyMark _waiting;
};

}  // namespace Orvane
