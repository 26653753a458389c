#include "ads/ads.pb.h"
#include "backend/routes.h"

namespace Tindra::Backend {
namespace {

// Nobody here keeps accounts of revenue, so an impression is only acknowledged.
ads::OnImpressionResponse OnImpression(const Call&, const ads::OnImpressionRequest& request) {
    if (!request.has_adsinfo()) throw Refusal{cBadRequest};
    return {};
}

}  // namespace

void AddAdsRoutes(Router& router) {
    router.Add("/ads/OnImpression", OnImpression);
}

}  // namespace Tindra::Backend
