/*
 * Combines the groups from an object up to the root: alphas multiply, so 0.5 inside 0.5 gives
 * 0.25, and a switch that is off anywhere stays off. A null object gives the defaults.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/object.h"

namespace Engine {

GroupState GroupState::Of(const Object* object) {
    GroupState state;
    for (; object; object = object->Parent()) {
        const auto* group = object->Find<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        state.alpha *= group->Alpha();
        state.interactable &= group->IsInteractable();
        state.blocksRaycasts &= group->BlocksRaycasts();
    }
    return state;
}

}  // namespace Engine
