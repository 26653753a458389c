// The client of the backend's ads service, which is told of every paid impression.
#pragma once

#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace ads {
class OnImpressionRequest;
class OnImpressionResponse;
}  // namespace ads

namespace Orvane {

class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual void OnImpression(const MSAds::OnImpressionRequest& request,
                              ResponseCallback<MSAds::OnImpressionResponse> callback) = 0;
};

}  // namespace Orvane
