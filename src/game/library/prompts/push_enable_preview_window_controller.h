// Decides when to offer notifications, asks the system for them, and rewards a yes.
#pragma once

#include <functional>

#include "engine/core/event.h"

namespace config_game {
class Reward;
}

// Without a notifications manager in the locator nothing is offered.
namespace Tindra::PushEnablePreviewWindowController {

// `onGranted` runs if notifications are allowed already, or if the system allows them without the window.
void CheckPermissionAndShow(const std::function<void()>& onGranted);
// Ends the offering for good, whatever the system then answers.
void OnAllow();
// Starts the cool-down.
void OnLater();

// The reward has been given.
const Engine::Event<const config_game::Reward&>& OnShareReward();

}  // namespace Tindra::PushEnablePreviewWindowController
