/*
 * Shows and hides UI elements through a canvas group, and places copies of templates under the
 * root of the stage. Objects are looked up by id when an action runs, and a missing one is treated
 * differently by each: showing skips it, hiding waits for it frame by frame, and placing falls
 * back to the origin.
 */
#include "ui/tutorial/actions/object_actions.h"

#include "engine/log/logger.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas_group.h"
#include "ui/tutorial/tutorial_targets.h"

namespace Orvane {

using namespace Engine;

namespace {

const Logger cLog{"ActivateUIElementAction"};

}  // namespace

void UIElementExtensions::SetActiveUIElement(Object& targetObject, bool active) {
    // The group is added on first use. Alpha and interactability change together, so that a
    // control that cannot be seen cannot be pressed either.
    auto& group = targetObject.FindOrAdd<CanvasGroup>();
    group.SetAlpha(active ? 1 : 0);
    group.SetInteractable(active);
}

Task<> ActivateUIElementAction::RunActionAsync(CancellationToken) {
    if (Object* element = FindTarget(_idService, _config.IdAsset.Id, cLog))
        UIElementExtensions::SetActiveUIElement(*element, true);
    return {};
}

Task<> DeactivateUIElementAction::RunActionAsync(CancellationToken token) {
    const std::string& id = _config.IdAsset.Id;
    while (!_idService.TryGet(id)) co_await NextFrame(token);
    // No frame passes between the loop's last test and this second lookup, so the element is still
    // registered.
    UIElementExtensions::SetActiveUIElement(*_idService.TryGet(id), false);
}

void InstantiateObjectAction::Initialize(const TutorialActionConfig& config) {
    // The cast gives null for a configuration of another class, and _config then keeps the values
    // it had.
    if (const auto* own = dynamic_cast<const InstantiateObjectConfig*>(&config)) _config = *own;
}

Task<> InstantiateObjectAction::RunActionAsync(CancellationToken) {
    if (_config.templateObject.empty()) return {};
    _instance = Templates::Current().Instantiate(_config.templateObject, Stage::Root());
    const Object* target = _idService.TryGet(_config.targetPosition.Id);
    _instance->GetTransform().SetPosition(target ? target->GetTransform().Position() : Vec2(0));
    return {};
}

Task<> InstantiateObjectAction::WaitForCancelAsync(CancellationToken) {
    // The handle kept by the run is what lets the cancel find the copy. It is empty if nothing was
    // placed.
    if (_instance) _instance->Destroy();
    return {};
}

}  // namespace Orvane
