// Everything that the game is assembled from. The real one comes from tables/; a test changes what it needs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scope/scope_builder.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/features/mono_context.h"

namespace Tindra {

struct SceneEntry {
    std::string name;
    Engine::Scenes::Builder build;
    // Initialised before the scene is built, and destroyed during the next scene change.
    Orvane::ContextInstallers features{};
};

struct TemplateEntry {
    std::string name;
    Engine::Templates::Builder build;
};

// One service of the application scope. Each step is taken for all in their order, and may be left out.
struct ApplicationService {
    // Adds a MonoInstaller to the scope's object.
    std::function<void(Engine::Object&)> addInstaller;
    std::function<void(Engine::ScopeBuilder&)> configure;
    std::function<Engine::Task<>(Engine::Resolver&, Engine::CancellationToken)> initialize;
    // At a restart, whether or not `initialize` got its turn.
    std::function<void(Engine::Resolver&)> clear;
};

struct StartupPicture {
    int difficulty = 0;
    std::int64_t updatedAt = 0;
};

// What the bootstrap asks of the features. While one is empty, there is nothing of that kind.
struct GameHooks {
    // Does nothing unless the player data and the online core are both bound.
    std::function<Engine::Task<>(Engine::CancellationToken)> savePlayerData;
    // None when the catalogue lacks the picture; otherwise it also counts the picture as started.
    std::function<std::optional<StartupPicture>(const std::string& matchId)> prepareStartupPicture;
};

struct GameSetup {
    Orvane::ContextInstallers projectFeatures;
    std::vector<SceneEntry> scenes;
    std::vector<TemplateEntry> templates;
    std::vector<ApplicationService> applicationServices;
    std::vector<Orvane::AnalyticsManager::TrackerFactory> trackers;
    GameHooks hooks;
};

GameSetup MakeGameSetup();

}  // namespace Tindra
