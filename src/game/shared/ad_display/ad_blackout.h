// Takes a full-screen ad through the scene's blackout.
#pragma once

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "engine/core/seconds.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_scope.h"

namespace Tindra {

using ShowAd = std::function<void(Orvane::AdDoneCallback)>;

// Has `show` ask for the ad once the screen is black, and gives the ad's answer: false without a blackout,
// and when another fade takes its place first. However the task ends, its blackout lifts after `stay`.
Engine::Task<bool> ShowBehindBlackoutAsync(ShowAd show, Engine::Seconds stay = {});

// For a player who comes back to the game: an interstitial at `placement` behind the blackout, which lifts
// whatever the ad's answer. Only when no scene change runs, the player may see interstitials, the gate counts
// the placement in, an ad is ready and the global cool-down is over. Nothing follows once `tasks` has ended.
void ShowResumeInterstitial(const std::string& placement, bool isBlackoutImmediate, Engine::TaskScope& tasks);

}  // namespace Tindra
