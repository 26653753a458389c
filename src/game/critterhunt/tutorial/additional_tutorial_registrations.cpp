/*
 * Extends the tutorial system with what this mode needs. HogTutorialKinds lists the step types a
 * tutorial config may use, and Configure registers the saved progress and two starters in the
 * scope.
 */
#include "game/critterhunt/tutorial/additional_tutorial_registrations.h"

#include "frame/commands/command_executor.h"
#include "frame/state_machine/state_machine.h"
#include "game/critterhunt/input/game_interaction_service.h"
#include "game/critterhunt/level/boosters_service.h"
#include "game/critterhunt/level/level_manager_interface.h"
#include "game/critterhunt/level/player_health_model.h"
#include "game/critterhunt/tutorial/bone_actions.h"
#include "game/critterhunt/tutorial/camera_actions.h"
#include "game/critterhunt/tutorial/hog_tutorial_starters.h"
#include "game/critterhunt/tutorial/item_found_actions.h"
#include "game/critterhunt/tutorial/show_tutorial_popup_action.h"
#include "game/shared/critterhunt/hog_player_progress_provider_interface.h"
#include "ui/tutorial/installer/tutorial_installer.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

TutorialKinds HogTutorialKinds() {
    // Starts from the built-in kinds, so configs can mix those with the ones below. Actions are
    // listed by their config type, which itself names the action class. Skip conditions go into a
    // list of their own.
    TutorialKinds kinds = BuiltInTutorialKinds();
    kinds.AddActions<ZoomOutActionConfig, DisableCameraInputConfig, DisableGameInteractionConfig>();
    kinds.AddActions<ShowBonesButtonConfig, StartThrowBonesConfig>();
    kinds.AddActions<WaitForItemFoundConfig, ShowTutorialPopupConfig>();
    kinds.AddSkipConditions<WaitForItemFoundActionSkipConfig>();
    return kinds;
}

void AdditionalTutorialRegistrations::Configure(ScopeBuilder& builder) {
    // The shared pointer is built with an empty owner: it points at the provider but holds no
    // reference count, so dropping it deletes nothing. The provider must therefore outlive this
    // scope.
    builder.Register<ITutorialProgressProvider>([](Resolver& scope) {
        // It stays the application scope's.
        return std::shared_ptr<ITutorialProgressProvider>(std::shared_ptr<void>(),
                                                          &scope.Resolve<IHogPlayerProgressProvider>());
    });
    builder.Register<MissClickTutorialStarter>();
    builder.Register<BoneTutorialStarter>();
}

}  // namespace Tindra
