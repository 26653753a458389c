// The result codes that the client itself gives a call, beside the HTTP statuses and the server's own codes.
#pragma once

namespace Orvane {

constexpr int cSuccessResCode = 200;

namespace ResponseCode {

constexpr int DEFAULT = 0;         // no usable answer
constexpr int RUNNING = -3;        // the same call is still under way
constexpr int FORCE_ABORTED = -4;  // the queue was full, or a related call failed
constexpr int USER_CANCELED = -5;

constexpr int cUnauthorized = 401;
constexpr int cTimeout = 408;
constexpr int cConflict = 409;
constexpr int cNeedUpdate = 412;
constexpr int cServerError = 500;
constexpr int cBadGateway = 502;
constexpr int cUnavailable = 503;
constexpr int cGatewayTimeout = 504;

constexpr bool IsSuccessStatusCode(int code) {
    return code == cSuccessResCode;
}

constexpr bool IsCannotConnectToDestinationHost(int code) {
    return code == DEFAULT || code == cBadGateway || code == cUnavailable || code == cGatewayTimeout;
}

}  // namespace ResponseCode

}  // namespace Orvane
