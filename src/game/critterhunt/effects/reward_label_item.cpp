/*
 * Pops a pooled label up, fades it out and returns it to the pool. SetText and PlayRewardAnimation
 * are called on a freshly spawned label, and OnLateUpdate then keeps its words inside the camera's
 * view.
 */
#include "game/critterhunt/effects/reward_label_item.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/critterhunt/effects/hog_pool_factory.h"
#include "game/critterhunt/view/round_mark.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr Seconds cPopDuration = 0.3s;

}  // namespace

void RewardLabelItem::SetText(std::string text) {
    _refs.label.SetText(std::move(text));
}

void RewardLabelItem::PlayRewardAnimation() {
    const auto& alpha = _refs.showSettings;
    Transform& face = _refs.group.GetTransform();
    _sequence.Stop();
    ScaleToScreen(GetTransform());
    // A reused label still has the full scale and faded alpha of its last run.
    face.SetScale(0);
    _refs.group.SetAlpha(alpha.startValue);
    // Both tweens start together, and the sequence completes with the longer one. With the
    // builder's settings that is the fade, at 1.4 s.
    _sequence = Sequence::Create(*this)
                    .Group(Tween::Scale(face, 1, {cPopDuration, Ease::OutBack}))
                    .Group(Tween::Alpha(_refs.group, {alpha.startValue, alpha.endValue}, alpha.settings));
    _sequence.OnComplete(*this, [this] { OnCompleteAnimation(); });
}

// Over a pet at the screen's edge the words move inwards, though never off the pet.
void RewardLabelItem::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Transform& face = _refs.group.GetTransform();
    const Affine toLocal = GetTransform().ToWorld().Inverse();
    const Rect view = camera->VisibleRect();
    const float half = face.Size().x / 2;
    // In local units, if the view's left edge is at -50 and half the width is 80, the shift is 30
    // and the words start at -50. A right edge at 60 gives -20. When both sides fit it is 0.
    const float shift = std::max(toLocal(view.min).x + half, std::min(0.0f, toLocal(view.max).x - half));
    face.SetAnchoredPosition({std::clamp(shift, -half, half), face.AnchoredPosition().y});
}

void RewardLabelItem::OnCompleteAnimation() {
    HogPoolFactory::DeSpawn(GetObject());
}

}  // namespace Tindra
