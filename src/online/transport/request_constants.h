// The names of the headers that travel to and from the backend.
#pragma once

#include <array>
#include <string_view>

namespace Orvane::RequestConstants {

constexpr const char* REQUEST_HEADER_CONTENT_TYPE = "Content-Type";
constexpr const char* REQUEST_HEADER_USER_AGENT = "Custom-User-Agent";
constexpr const char* REQUEST_HEADER_ACCEPT_LANGUAGE = "Accept-Language";
constexpr const char* REQUEST_HEADER_REQUEST_ID = "X-Request-Id";
constexpr const char* REQUEST_HEADER_SESSION = "Authorization";
constexpr const char* REQUEST_HEADER_CLIENT_TIME = "X-Client-Time";
constexpr const char* REQUEST_HEADER_DEVICE_ID = "X-Device-ID";
constexpr const char* REQUEST_HEADER_SESSION_ID = "X-Session-ID";
constexpr const char* REQUEST_HEADER_UTC_OFFSET = "X-UTC-Offset";
constexpr const char* REQUEST_HEADER_TIMEOUT = "X-Timeout";
constexpr const char* REQUEST_HEADER_HOST = "Host";
constexpr const char* REQUEST_HEADER_ABTAG = "x-ab-tag";
constexpr const char* REQUEST_HEADER_CONFIG_VERSION = "x-config-version";
constexpr const char* REQUEST_HEADER_CONFIG_TAG = "x-config-tag";

constexpr const char* RESPONSE_HEADER_SERVER_TIME = "x-server-time";  // Unix milliseconds

constexpr std::array<std::string_view, 3> NO_X_CONFIG_VERSION_IN_REQUESTS{
    "/configs/GetMetadata", "/login/authenticate", "/login/register"};

}  // namespace Orvane::RequestConstants
