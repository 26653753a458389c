// The client of the backend's translation service.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace loc {
class GetMetadataResponse;
class GetTranslationsResponse;
}  // namespace loc

namespace Orvane {

// By the name of the translation set.
using LocaleCrcs = std::map<std::string, std::uint32_t>;

class ILocService {
public:
    virtual ~ILocService() = default;

    // Empty before the first metadata.
    virtual const LocaleCrcs& LastCrcFromMetadata() const = 0;

    // Downloads those of the given sets whose checksum differs from the server's. Without a download the
    // response is empty, not null, whatever the code.
    virtual void GetLatestTranslationsViaCDN(LocaleCrcs localeCrc32,
                                             ResponseCallback<MSLoc::GetTranslationsResponse> callback,
                                             bool isCsvFormat) = 0;

    virtual void GetTranslations(const std::string& version, std::vector<std::string> items,
                                 ResponseCallback<MSLoc::GetTranslationsResponse> callback,
                                 bool isCsvFormat) = 0;
    virtual void GetMetadata(ResponseCallback<MSLoc::GetMetadataResponse> callback) = 0;
};

}  // namespace Orvane
