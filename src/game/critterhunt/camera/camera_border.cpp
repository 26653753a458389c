/*
 * Maps two opposite corners of the bounds to the viewport and accepts them only if both lie
 * outside the banner's strip.
 */
#include "game/critterhunt/camera/camera_border.h"

#include "ads_analytics/ads/ads_banner.h"
#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "engine/render/camera.h"
#include "frame/locator/di.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

bool CameraBorder::IsInCameraView(const Rect& bounds) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    // Worked out once and kept for the life of this object; 0 without an ads manager.
    if (!_bannerTop) {
        const auto* ads = DI::TryGet<IAdvertisementManager>();
        _bannerTop = ads ? AdsBanner::GetBannerScreenPercentage(ads->GetBannerHeight(), 0) : 0;
    }
    // With a banner share of 0.1, both corners need a y from 0.1 to 1.
    const Rect view{{0, *_bannerTop}, {1, 1}};
    return view.Contains(camera->WorldToViewport(bounds.min)) &&
           view.Contains(camera->WorldToViewport(bounds.max));
}

}  // namespace Tindra
