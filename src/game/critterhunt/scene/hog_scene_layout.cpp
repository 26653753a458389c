/*
 * Puts the scene together in code: camera, interface and effect pool first, then one object that
 * carries the installers and the scope. The scope is built last, with the application's scope
 * handed to it.
 */
#include "engine/input/box_constraint.h"
#include "engine/input/collider_raycaster.h"
#include "engine/input/drag_camera.h"
#include "engine/input/pinch_camera.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/ui/theme.h"
#include "frame/commands/command_installer.h"
#include "game/critterhunt/audio/hog_sounds.h"
#include "game/critterhunt/audio/music_service.h"
#include "game/critterhunt/camera/camera_behavior.h"
#include "game/critterhunt/effects/hog_pool_factory.h"
#include "game/critterhunt/scene/hog_scope.h"
#include "game/critterhunt/tutorial/additional_tutorial_registrations.h"
#include "game/critterhunt/tutorial/hog_tutorial_starters.h"
#include "game/shared/ui_kit/scene_ui.h"
#include "ui/elements/ui_installers.h"
#include "ui/tutorial/installer/tutorial_installer.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

void AddCamera(Object& root) {
    Object& object = root.AddChild("Camera");
    auto& camera = object.Add<Camera>(CameraSettings{.background = Theme::cPage});
    // Pinching and dragging read the same touch input and move the same camera, so both get these
    // two objects.
    auto& fingers = object.Add<TouchInput>();
    object.Add<ColliderRaycaster>();
    // CameraBehavior gets both gestures and the constraint by reference, so they are created on
    // the same object as it.
    object.Add<CameraBehavior>(CameraBehavior::Refs{.pinchCamera = object.Add<PinchCamera>(camera, fingers),
                                                    .dragCamera = object.Add<DragCamera>(camera, fingers),
                                                    .constraints = object.Add<BoxConstraint>()});
}

}  // namespace

void BuildHogScene(Object& root, DependencyScope* applicationScope) {
    AddCamera(root);
    BuildSceneUi(root);
    // The object takes its name from the factory's own constant, so the two cannot drift apart
    // when the name changes.
    root.AddChild(HogPoolFactory::PoolName).Add<Pool>();

    // The installers sit on the same object as the scope. A new one belongs above the last line,
    // so that it is in place when Build runs.
    Object& scope = root.AddChild("HogScope");
    scope.Add<UIRootInstaller>();
    scope.Add<UIInstaller>();
    scope.Add<CommandInstaller>();
    scope.Add<MusicInstaller>(MusicSettings{HogSounds::cMusic});
    scope.Add<TutorialInstaller>(HogTutorialKinds());
    scope.Add<AdditionalTutorialRegistrations>();
    scope.Add<MainTutorialStarterComponent>();
    // The pointer is passed on as it is, without a check here.
    scope.Add<HogScope>().Build(applicationScope);
}

}  // namespace Tindra
