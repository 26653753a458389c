// The order of the canvases that cover a whole scene.
#pragma once

#include "engine/ui/popup/popups.h"

namespace Orvane::SortOrders {

constexpr int cScene = 0;
constexpr int cUIRoot = 100;
// The top screens, the queued popups, the flying stars and the blackout.
constexpr int cViews = 10'000;
constexpr int cSceneTransition = 20'000;
constexpr int cLoadingScreen = 21'000;
constexpr int cFailureScreen = 22'000;
// A start-up or a restart may be waiting for the player to answer one.
constexpr int cSystemPopups = Engine::Popups::cSortOrder;

}  // namespace Orvane::SortOrders
