// The client of the backend's configuration service.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace configs {
class GetConfigResponse;
class GetMetadataResponse;
class GetTimeResponse;
}  // namespace configs

namespace Orvane {

// By table id.
using ConfigCrcs = std::map<std::uint32_t, std::uint32_t>;

class IConfigsService {
public:
    virtual ~IConfigsService() = default;

    // Empty before the first metadata.
    virtual const ConfigCrcs& LastCrcFromMetadata() const = 0;

    // Downloads those of the given tables whose checksum differs from the server's. Without a download the
    // response is empty, not null, whatever the code.
    virtual void GetLatestConfigViaCDN(ConfigCrcs configsInfo,
                                       ResponseCallback<MSConfigs::GetConfigResponse> callback) = 0;

    virtual void GetConfig(const std::string& version, const std::string& abTag,
                           std::vector<std::uint32_t> items,
                           ResponseCallback<MSConfigs::GetConfigResponse> callback) = 0;
    virtual void GetMetadata(ResponseCallback<MSConfigs::GetMetadataResponse> callback) = 0;
    virtual void GetTime(ResponseCallback<MSConfigs::GetTimeResponse> callback) = 0;

    Engine::Event<> OnNewDynamicItemsEvent;
    // A refresh got its metadata, and the app data has taken it.
    Engine::Event<int, const MSConfigs::GetMetadataResponse&> OnGetMetadataResult;
};

}  // namespace Orvane
