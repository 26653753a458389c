// Reports paid impressions to the backend.
#pragma once

#include "online/services/ads_service_interface.h"
#include "online/transport/service_abstract.h"

namespace Orvane {

class AdsService final : public ServiceAbstract, public IAdsService {
public:
    static constexpr const char* OnImpressionMethod = "/ads/OnImpression";

    explicit AdsService(const ServiceContext& context);

    void OnImpression(const MSAds::OnImpressionRequest& request,
                      ResponseCallback<MSAds::OnImpressionResponse> callback) override;
};

}  // namespace Orvane
