// How a call to the backend answers.
#pragma once

#include <functional>

#include "online/transport/response_code.h"

namespace Orvane {

// Called once, on the frame loop; inside the call itself when it is refused. The response is null after an
// error, and is valid only during the call. Nothing is called once the hub is disposed or its updates stop.
template <class Response>
using ResponseCallback = std::function<void(int code, const Response* response)>;

}  // namespace Orvane
