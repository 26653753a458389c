// The layers of the UI root that tutorials draw in: over the screens, and under the popups that end a level.
#pragma once

namespace Orvane::TutorialSortOrders {

constexpr int cVignette = 1400;
constexpr int cPopups = 1500;

}  // namespace Orvane::TutorialSortOrders
