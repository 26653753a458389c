// The lists that make up the game, each in its own file: a new feature, scene or view is a line in one.
#pragma once

#include "app/bootstrap/game_setup.h"

namespace Tindra {

// In the order of building and of initialising: each comes after those whose services it takes.
Orvane::ContextInstallers ProjectFeatureTable();
std::vector<SceneEntry> SceneTable();
// The views, popups and pooled objects that are built by name.
std::vector<TemplateEntry> TemplateTable();
std::vector<ApplicationService> ApplicationServiceTable();
// Attribution, then analytics and crash reports, then the social network.
std::vector<Orvane::AnalyticsManager::TrackerFactory> TrackerTable();
GameHooks HookTable();

}  // namespace Tindra
