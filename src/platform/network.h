// The device's ways to the network: `Platform::Get<Engine::IHttpClient>()`, `IWebSocketClient` and `IDns`.
#pragma once

#include "engine/net/dns.h"
#include "engine/net/http_client.h"
#include "engine/net/web_socket_client.h"
#include "platform/adapters.h"

namespace Platform {

// The HTTP client answers the addresses below this one from the shipped content.
inline constexpr const char* cBuiltInContentUrl = "builtin://content/";

}  // namespace Platform
