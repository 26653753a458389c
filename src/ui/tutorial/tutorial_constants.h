// The ids of the tutorials that other code asks about. An id is also its script's key in the asset catalogue.
#pragma once

namespace Orvane::TutorialConstants {

// Every other tutorial waits for this one.
constexpr const char* MAIN_TUTORIAL_ID = "MainTutorial";
constexpr const char* BONE_TUTORIAL_ID = "BoneTutorial";

}  // namespace Orvane::TutorialConstants
