/*
 * Sends one request with no fields filled in and hands the answer to the caller's callback.
 */
#include "online/services/geodata_service.h"

#include "geodata/geodata.pb.h"

namespace Orvane {

GeodataService::GeodataService(const ServiceContext& context)
    : ServiceAbstract(context, Engine::Logger{"GeodataService"}) {}

void GeodataService::GetGeoIP(ResponseCallback<MSGeodata::GetGeoDataByIPResponse> callback) {
    // The session token must stay optional here, or the call could not be made before the sign-in.
    Call({.request = {.MethodPath = GetGeoIpMethod,
                      .RequiredSessionToken = false,
                      .RequestType = RequestType::SendViaHttp},
          .info = "get geo data by ip",
          .running = "get geo data by ip is already running"},
         MSGeodata::GetGeoDataByIPRequest(), std::move(callback));
}

}  // namespace Orvane
