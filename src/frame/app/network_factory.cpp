#include "frame/app/network_factory.h"

#include <boost/algorithm/string/replace.hpp>

namespace Orvane {

std::string INetworkFactory::WebSocketAddress() const {
    std::string address = ServerAddress();
    boost::replace_all(address, ":8080", ":8081");
    boost::replace_all(address, "http", "ws");
    return address + "/gw_subscribe";
}

std::string INetworkFactory::LogUploadAddress() const {
    std::string address = boost::replace_all_copy(ServerAddress(), ":8080", ":8082");
    while (address.ends_with('/')) address.pop_back();
    return address + "/gw_upload_file";
}

}  // namespace Orvane
