/*
 * Picks a strategy, lets it leave payloads with the scene controller, and then has it load its
 * scene. The picture scene needs a first launch, a configuration that enables and names a picture,
 * and a hook that can prepare it. If one of these is lacking, the main scene opens instead.
 */
#include "app/bootstrap/initial_scene_loader.h"

#include "data/configs/game_configs_accessor.h"
#include "frame/app/app_data.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

// Where analytics is told that the picture was started from.
constexpr const char* cLoadingScreenId = "LoadingScreen";

// Empty when the game opens on the main scene.
std::string StartupMatchId() {
    if (!CurrentAppData().IsFirstLaunch()) return {};
    // A missing flag reads as 0. Only 1 enables the direct start, so a 2 also leads to the main
    // scene.
    if (GameConfigsAccessor::GetIntConstant("is_load_match_at_startup_enabled", 0) != 1) return {};
    return GameConfigsAccessor::GetStringConstant("load_match_at_startup_id", "");
}

}  // namespace

Task<> MetaLoadingStrategy::LoadSceneAsync(CancellationToken token) {
    return _sceneController.LoadSceneAsync(cSceneMeta, token);
}

void MetaLoadingStrategy::Prepare() {
    _sceneController.SetPayloads({Payload{PayloadKeys::cLoadSource, PayloadKeys::cBootstrapSource}});
}

Task<> CoreLoadingStrategy::LoadSceneAsync(CancellationToken token) {
    return _sceneController.LoadSceneAsync(cSceneCore, token);
}

void CoreLoadingStrategy::Prepare() {
    using namespace PayloadKeys;
    _sceneController.SetPayloads({
        {cStartMatchId, _targetMatchTypeId},
        {cStartMatchDifficulty, _picture.difficulty},
        {cStartMatchUpdatedAt, _picture.updatedAt},
        {cStartDailyMatch, false},
        {cStartMatchFromPack, false},
        {cStartMatchPlacement, ""},
        {cStartMatchPosX, 0},
        {cStartMatchPosY, 0},
        {cStartMatchScreenId, cLoadingScreenId},
        {cStartMatchTabId, cLoadingScreenId},
    });
}

Task<> InitialSceneLoader::LoadSceneAsync(CancellationToken token) const {
    // Held in this coroutine until the load has ended, so the strategy outlives the task it
    // returns.
    const auto strategy = ChooseStrategy();
    strategy->Prepare();
    co_await strategy->LoadSceneAsync(token);
}

std::unique_ptr<ISceneLoadingStrategy> InitialSceneLoader::ChooseStrategy() const {
    // The hook comes last because its success already counts the picture as started.
    if (const std::string id = StartupMatchId(); !id.empty() && _hooks.prepareStartupPicture) {
        if (const auto picture = _hooks.prepareStartupPicture(id)) {
            return std::make_unique<CoreLoadingStrategy>(_sceneController, id, *picture);
        }
    }
    return std::make_unique<MetaLoadingStrategy>(_sceneController);
}

}  // namespace Tindra
