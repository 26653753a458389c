#include "frame/app/network_factory.h"

#include <boost/algorithm/string/replace.hpp>

namespace Orvane {

std::string INetworkFactory::WebSocketAddress() const {
    std::string address = ServerAddress();
    boost::replace_all(address, ":8080", ":8081");
    boost::replace_all(address, "http", "ws");
    return address + "/gw_subscribe";
}

}  // namespace Orvane
