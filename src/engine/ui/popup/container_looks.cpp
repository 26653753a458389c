/*
 * Builds functions that turn a shown fraction into a scale or a position; each holds its transform
 * by reference, so the transform must outlive it.
 */
#include "engine/ui/popup/container_looks.h"

namespace Engine::ContainerLooks {

UIContainer::Look Pop(Transform& card) {
    return [&card](float shown) { card.SetScale(Lerp(cPopScale, 1.0f, Evaluate(Ease::OutBack, shown))); };
}

UIContainer::Look Slide(Transform& target, Vec2 from) {
    // The resting place is read when the look is made, so the target must already be there. At 0
    // it stands at home + from, at 1 at home.
    return [&target, from, home = target.AnchoredPosition()](float shown) {
        target.SetAnchoredPosition(home + from * (1 - Evaluate(Ease::OutCubic, shown)));
    };
}

}  // namespace Engine::ContainerLooks
