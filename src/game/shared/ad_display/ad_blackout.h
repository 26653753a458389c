// Takes a full-screen ad through the scene's blackout.
#pragma once

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "engine/core/seconds.h"
#include "engine/tasks/task.h"

namespace Tindra {

using ShowAd = std::function<void(Orvane::AdDoneCallback)>;

// Has `show` ask for the ad once the screen is black, and gives the ad's answer: false without a blackout,
// and when another fade takes its place first. However the task ends, its blackout lifts after `stay`.
Engine::Task<bool> ShowBehindBlackoutAsync(ShowAd show, Engine::Seconds stay = {});

}  // namespace Tindra
