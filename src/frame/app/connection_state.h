// How far the online start-up has come in reaching the server. It writes the state; views poll it.
#pragma once

#include "frame/locator/process_wide.h"

namespace Orvane {

enum class ConnectionState {
    Unknown = 0,
    EstablishingConnectionWithServer = 1,
    NoInternet = 2,
    InternedConnectionEstablished = 3,
    ConnectedToServer = 4,
    ConnectedToInternet = 5,
};

inline ConnectionState& CurrentConnectionState() {
    return ProcessWide<ConnectionState>();
}

}  // namespace Orvane
