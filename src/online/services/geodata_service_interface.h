// The client of the backend's service that tells where the player's network address lies.
#pragma once

#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace geodata {
class GetGeoDataByIPResponse;
}  // namespace geodata

namespace Orvane {

class IGeodataService {
public:
    virtual ~IGeodataService() = default;

    virtual void GetGeoIP(ResponseCallback<MSGeodata::GetGeoDataByIPResponse> callback) = 0;
};

}  // namespace Orvane
