#include "ui/canvas/ui_platform_specific_rect.h"

#include "ads_analytics/ads/ads_banner.h"
#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/scene/object.h"
#include "engine/ui/layout/layout.h"
#include "frame/locator/di.h"

namespace Tindra {

using namespace Orvane;

namespace {

constexpr int cDefaultTopOffset = 35;

}  // namespace

void UIPlatformSpecificRect::OnEnable() {
    const auto* ads = DI::Get<IAdvertisementManager>();
    if (!ads) return;
    const int margins = GameConfigsAccessor::GetIntConstant("banner_core_top_offset", cDefaultTopOffset) +
                        GameConfigsAccessor::GetIntConstant("banner_core_bottom_offset", 0);
    const float share = AdsBanner::GetBannerScreenPercentage(ads->GetBannerHeight(), margins);
    GetTransform().SetSizeDelta({_targetRect.OffsetMin().x, share * _targetRect.SizeDelta().y});
    Engine::Layout::MarkDirty(GetObject());
}

}  // namespace Tindra
