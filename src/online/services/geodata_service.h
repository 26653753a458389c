// Asks where the player is. It needs no session, so it may ask before the sign-in.
#pragma once

#include "online/services/geodata_service_interface.h"
#include "online/transport/service_abstract.h"

namespace Orvane {

class GeodataService final : public ServiceAbstract, public IGeodataService {
public:
    static constexpr const char* GetGeoIpMethod = "/geodata/GetGeoDataByIP";

    explicit GeodataService(const ServiceContext& context);

    void GetGeoIP(ResponseCallback<MSGeodata::GetGeoDataByIPResponse> callback) override;
};

}  // namespace Orvane
