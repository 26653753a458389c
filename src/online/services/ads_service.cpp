#include "online/services/ads_service.h"

#include "ads/ads.pb.h"

namespace Orvane {

AdsService::AdsService(const ServiceContext& context)
    : ServiceAbstract(context, Engine::Logger{"AdsService"}) {}

void AdsService::OnImpression(const MSAds::OnImpressionRequest& request,
                              ResponseCallback<MSAds::OnImpressionResponse> callback) {
    Call({.request = {.MethodPath = OnImpressionMethod},
          .debug = "on impression",
          .running = "on impression is already running"},
         request, std::move(callback));
}

}  // namespace Orvane
