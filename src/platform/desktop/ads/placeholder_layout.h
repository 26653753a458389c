// The looks of the placeholder ads. Like a phone's, they lie over all of the game and outlast its scenes.
#pragma once

#include "engine/core/color.h"
#include "platform/desktop/ads/full_screen_ad_view.h"

namespace Platform {

// A canvas in points, for the caller to scale and place.
Engine::Object& BuildBannerPlaceholder(const std::optional<Engine::Color>& background);
FullScreenAdView& BuildFullScreenPlaceholder(FullScreenAdKind kind);

}  // namespace Platform
