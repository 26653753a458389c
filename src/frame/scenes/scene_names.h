// The names of the game's scenes.
#pragma once

namespace Orvane {

constexpr const char* cSceneBootstrap = "BootstrapScene";
constexpr const char* cSceneEmpty = "Empty";
constexpr const char* cSceneMeta = "SceneMeta";
constexpr const char* cSceneCore = "SceneCore";
constexpr const char* cSceneHog = "Hog";

}  // namespace Orvane
