// The settings of one call to the backend.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/seconds.h"

namespace Orvane {

// A call that asks for the socket goes over HTTP if the socket is not open when the call is made.
enum class RequestType { SendViaWebSocket = 0, SendViaHttp = 1 };

using UrlParams = std::vector<std::pair<std::string, std::string>>;

// The defaults are those of an ordinary call.
struct RequestMetadata {
    std::string MethodPath;  // "/diru/StartMatch"
    bool RequiredSessionToken = true;
    std::uint32_t RepeatAttempts = 3;
    Engine::Seconds DelayTimeBetweenAttempts{1};
    Engine::Seconds Timeout{5};       // of each attempt; infinity is none
    std::string MethodType = "POST";  // or, over HTTP only, "GET"
    Orvane::RequestType RequestType = Orvane::RequestType::SendViaWebSocket;
    std::int64_t ClientTime = 0;  // sent when positive
    UrlParams URLParams;          // over HTTP only
    bool IsRepeatPossible = false;

    void DecRepeatAttempts() {
        IsRepeatPossible = RepeatAttempts > 1;
        if (RepeatAttempts > 0) --RepeatAttempts;
    }
};

}  // namespace Orvane
