// How a call to the backend answers.
#pragma once

#include <functional>

namespace Orvane {

constexpr int cSuccessResCode = 200;

// Called once, on the frame loop. The response is null after an error, and is valid only during the call.
template <class Response>
using ResponseCallback = std::function<void(int code, const Response* response)>;

}  // namespace Orvane
