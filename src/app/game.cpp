/*
 * Applies the options, registers the templates and scenes, and loads the bootstrap scene before
 * the constructor returns.
 */
#include "app/game.h"

#include "app/bootstrap/bootstrap.h"
#include "engine/core/scope_guard.h"
#include "frame/app/app_settings.h"
#include "frame/app/shut_down.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

void ApplySettings(const GameOptions& options) {
    AppSettings& settings = AppSettings::Instance();
    HiddenHelpers::Configure(settings.Scrambling);
    if (!options.serverUrl) return;
    settings.TransportType = eTransportTypes::Online;
    settings.ServerType = eServerType::Local;
    settings.NetConfig.LocalServerUrl = *options.serverUrl;
}

}  // namespace

Game::Game(const GameOptions& options) : Game(options, MakeGameSetup()) {}

Game::Game(const GameOptions& options, const GameSetup& setup) {
    // The destructor does not run when this constructor throws, so the guard does the same
    // shutting down until it is dismissed.
    ScopeGuard undo(ShutDownApplication);
    ApplySettings(options);
    for (const TemplateEntry& entry : setup.templates) Templates::Current().Register(entry.name, entry.build);

    Scenes& scenes = Scenes::Current();
    // The setup is captured by copy, because the other constructor passes a temporary that the
    // registered builder may outlive.
    scenes.Register(cSceneBootstrap, [setup](Object& root) { BuildBootstrapScene(root, setup); });
    for (const SceneEntry& entry : setup.scenes) scenes.Register(entry.name, entry.build);
    scenes.LoadNow(cSceneBootstrap);
    undo.Dismiss();
}

Game::~Game() {
    ShutDownApplication();
}

}  // namespace Tindra
