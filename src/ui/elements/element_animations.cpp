#include "ui/elements/element_animations.h"

#include "engine/ui/popup/container_looks.h"
#include "ui/animations/color_animations.h"
#include "ui/animations/transform_animations.h"
#include "ui/animations/ui_tween_sequence_animation.h"
#include "ui/elements/ui_element.h"

namespace Orvane {

using namespace Engine;

void AddFadeAnimations(Object& element) {
    auto& group = element.FindOrAdd<CanvasGroup>();
    ShowAnimationSlot(element).Add<CanvasGroupAlphaAnimation>(
        group, TweenValues<float>{0, 1, {UIContainer::cShowDuration}});
    HideAnimationSlot(element).Add<CanvasGroupAlphaAnimation>(
        group, TweenValues<float>{1, 0, {UIContainer::cHideDuration}, true},
        PlayOptions{.resetOnStartPlaying = false});
}

void AddPopupAnimations(const PopupParts& popup) {
    AddFadeAnimations(popup.root);
    Object& slot = ShowAnimationSlot(popup.root);
    auto& fade = slot.Get<CanvasGroupAlphaAnimation>();
    auto& grow = slot.Add<TransformScaleAnimation>(
        popup.card.GetTransform(),
        TweenValues<Vec2>{
            Vec2(ContainerLooks::cPopScale), Vec2(1), {UIContainer::cShowDuration, Ease::OutBack}});
    slot.Add<UITweenSequenceAnimation>(
        std::vector<SequenceAnimationStep>{ChainAnimation{fade}, GroupAnimation{grow}});
}

}  // namespace Orvane
