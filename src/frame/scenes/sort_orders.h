// The order of the canvases that cover a whole scene. A scene's own canvases stay below all of them.
#pragma once

namespace Orvane::SortOrders {

constexpr int cSceneTransition = 20'000;
constexpr int cLoadingScreen = 21'000;
constexpr int cFailureScreen = 22'000;
// A start-up or a restart may be waiting for the player to answer one.
constexpr int cSystemPopups = 30'000;

}  // namespace Orvane::SortOrders
