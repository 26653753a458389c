/*
 * Runs once the scene's objects are there and decides where to go: into the gameplay state with
 * the level id, or back through the level manager.
 */
#include "game/critterhunt/scene/hog_initializer.h"

#include "engine/log/logger.h"
#include "frame/locator/di.h"
#include "frame/scenes/payload_keys.h"
#include "frame/scenes/scene_controller.h"
#include "frame/state_machine/state_machine.h"
#include "game/critterhunt/level/level_manager_interface.h"
#include "game/critterhunt/states/gameplay_state.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

const Logger cLog{"HogInitializer"};

}  // namespace

void HogInitializer::Initialize() {
    // The pointer is null when the payload has no int under this key. The id is copied into the
    // state's payload, so nothing keeps the pointer.
    if (const int* levelId = DI::Get<ISceneController>()->GetPayloads().FindIf<int>(PayloadKeys::cLevelId)) {
        std::ignore =
            _stateMachine.GoTo<GameplayState>(GameplayStatePayload{GameplayStateType::Load, *levelId});
    } else {
        cLog.Error("The scene was given no level id");
        _levelManager.ReturnToMeta();
    }
}

}  // namespace Tindra
