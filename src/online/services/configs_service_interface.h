// The client of the backend's configuration service.
#pragma once

#include <cstdint>
#include <map>

#include "online/services/response_callback.h"
#include "protocol/namespaces.h"

namespace configs {
class GetConfigResponse;
}

namespace Orvane {

// By table id.
using ConfigCrcs = std::map<std::uint32_t, std::uint32_t>;

class IConfigsService {
public:
    virtual ~IConfigsService() = default;

    // Empty before the first metadata.
    virtual const ConfigCrcs& LastCrcFromMetadata() const = 0;

    // Downloads those of the given tables whose checksum differs from the server's.
    virtual void GetLatestConfigViaCDN(ConfigCrcs configsInfo,
                                       ResponseCallback<MSConfigs::GetConfigResponse> callback) = 0;
};

}  // namespace Orvane
