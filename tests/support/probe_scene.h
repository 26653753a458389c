// A small scene that reports what a player does to it, for testing the programs that host the game.
#pragma once

#include <functional>
#include <string>

namespace Testing {

// Loads the scene "Probe". From the top of a 375 x 812 window: a button "Play" (middle at 187, 50), a
// disabled "Locked", a "List" of "Row 0" to "Row 29" (200 to 400), and a playing field with a "Pet" at 187,
// 609. "Play" opens a "Popup", which its "Close" and the back key close.
void LoadProbeScene(std::function<void(const std::string&)> report);

}  // namespace Testing
