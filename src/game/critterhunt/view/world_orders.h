// The order in which the things of a hidden-pet level are drawn and tapped. All lie below the scene's
// canvases.
#pragma once

namespace Tindra::WorldOrders {

constexpr int cGround = -70;
constexpr int cHiddenPets = -60;
constexpr int cCover = -50;
constexpr int cFrame = -45;
constexpr int cRings = -40;
constexpr int cFoundPets = -30;
constexpr int cEffects = -20;
constexpr int cLabels = -10;

}  // namespace Tindra::WorldOrders
