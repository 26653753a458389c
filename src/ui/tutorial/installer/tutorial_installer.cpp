/*
 * Fills the table of record classes that tutorial scripts may name, and registers that table, the
 * finger's settings and the tutorial services with a scope.
 */
#include "ui/tutorial/installer/tutorial_installer.h"

#include "frame/ids/game_object_id_service.h"
#include "ui/elements/ui_manager_interface.h"
#include "ui/elements/ui_root.h"
#include "ui/tutorial/actions/bookkeeping_actions.h"
#include "ui/tutorial/actions/finger_actions.h"
#include "ui/tutorial/actions/highlight_actions.h"
#include "ui/tutorial/actions/input_actions.h"
#include "ui/tutorial/actions/master_actions.h"
#include "ui/tutorial/actions/object_actions.h"
#include "ui/tutorial/actions/wait_actions.h"
#include "ui/tutorial/tutorial_factory.h"
#include "ui/tutorial/tutorial_service.h"

namespace Orvane {

// Scripts name these classes in "Type", so renaming one here breaks the scripts that use it. No
// skip condition is among them: a step with a "Skip" record fails to parse until the caller has
// added its class with AddSkipConditions.
TutorialKinds BuiltInTutorialKinds() {
    TutorialKinds kinds;
    kinds.AddActions<WaitForSecondsActionConfig, WaitForTapAnywhereActionConfig,
                     WaitForTapOnButtonActionConfig, WaitForCameraZoomConfig, WaitForCameraSwipeConfig>();
    kinds.AddActions<DisableUIInputActionConfig, EnableUIInputActionConfig, BlockClicksActionConfig,
                     UnblockClicksActionConfig>();
    kinds.AddActions<ActivateUIElementActionConfig, DeactivateUIElementActionConfig,
                     InstantiateObjectConfig>();
    kinds.AddActions<ShowTutorialMasterActionConfig, HideTutorialMasterActionConfig>();
    kinds.AddActions<HighlightObjectActionConfig, HideHighlightingActionConfig>();
    kinds.AddActions<ShowFingerActionConfig, HideFingerActionConfig>();
    kinds.AddActions<ActivateProgressVariableActionConfig, DebugActionConfig>();
    return kinds;
}

// The services are registered under their interfaces, and other code asks for those: a
// TutorialStarterComponent, for one, resolves ITutorialService when it is injected, so its scope
// needs this registration.
void TutorialInstaller::Configure(Engine::ScopeBuilder& builder) {
    builder.RegisterInstance(_fingerSettings);
    builder.RegisterInstance(_kinds);
    builder.Register<TutorialFactory>().As<ITutorialFactory>();
    builder.Register<TutorialService>().As<ITutorialService>();
    builder.Register<TutorialFingerService>().As<ITutorialFingerService>();
    builder.Register<TutorialMasterService>().As<ITutorialMasterService>();
    builder.Register<TutorialVignetteService>().As<ITutorialVignetteService>();
}

}  // namespace Orvane
