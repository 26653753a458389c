/*
 * Shows one pet's state and reports taps on it. Binding applies the displayed state at once
 * without animation, and then follows its changes with animation. A tap only calls the stored
 * handler, and the new look comes back through the model's displayed flags. Found wins over
 * highlighted: it switches the highlight off, and a found pet refuses a new one.
 */
#include "game/critterhunt/view/hidden_item_view.h"

#include "engine/render/particle_emitter.h"
#include "engine/tween/tween.h"
#include "frame/utils/vector2_extensions.h"
#include "game/critterhunt/audio/ui_sounds.h"
#include "game/critterhunt/view/click_radius_adjuster.h"
#include "game/critterhunt/view/world_orders.h"
#include "ui/animations/ui_animation.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

Rect HiddenItemView::GetBounds() const {
    return _refs.spriteRenderer.WorldBounds();
}

void HiddenItemView::Bind(HiddenItemModel& model, const InputConfig& inputConfig) {
    _model = model;
    _inputConfig = inputConfig;

    // A pet that is already displayed as found needs no subscription, so binding ends here.
    if (model.IsDisplayedFound().Value()) return OnFound(false);
    Keep(model.IsDisplayedFound().OnChanged().Subscribe([this](bool isFound) {
        if (isFound) Collect();
    }));

    // Ends the binding too, but after the subscription above, so a pet that starts highlighted can
    // still turn found.
    if (model.IsDisplayedHighlighted().Value()) return OnHighlighted(false);
    _refs.highlight.SetActive(false);
    Keep(model.IsDisplayedHighlighted().OnChanged().Subscribe([this](bool isHighlighted) {
        if (isHighlighted) Highlight();
    }));
}

void HiddenItemView::AdjustClickableRadiusOnZoom(float zoom, float minZoom, float maxZoom) {
    // The zoom's place between its limits picks the multiplier. With limits of 2 and 6, a zoom of
    // 3 lies a quarter of the way from the minimum multiplier to the maximum.
    _refs.clickableRadiusAdjuster.SetRadiusMultiplier(Lerp(_inputConfig.MinClickAreaMultiplier,
                                                           _inputConfig.MaxClickAreaMultiplier,
                                                           InverseLerp(minZoom, maxZoom, zoom)));
}

void HiddenItemView::OnPointerClick(const PointerEvent& event) {
    // A pet that a bone is flying at counts as found, and still looks hidden.
    if (!IsStillToFind() || !_onClick) return;
    // Compares how far the pointer moved since the press, so that a drag which ends on the pet
    // does not collect it.
    if (Vector2Extensions::TargetMagnitude(event.position - event.pressPosition) <
        _inputConfig.ClickThreshold)
        _onClick(Id());
}

void HiddenItemView::OnFound(bool withAnimation) {
    SpriteRenderer& picture = _refs.spriteRenderer;
    _refs.targetCollider.SetEnabled(false);
    _refs.highlight.SetActive(false);
    _refs.foundMark.SetActive(true);
    picture.SetSortOrder(WorldOrders::cFoundPets);
    // The path for a pet found before binding: the final tint at once, with no sound or sparkles.
    if (!withAnimation) return picture.SetColor(_refs.foundColor);

    Tween::Property<Color>(picture, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, _refs.foundColor,
                           {_refs.animationDuration});
    _refs.foundAnimation.Play();
    _refs.collectEffect.GetParticles().Play();
    PlaySound2D(_refs.collectSound);
}

void HiddenItemView::OnHighlighted(bool withAnimation) {
    // Asks for the found state, not the displayed one, so a pet that a bone is still flying at
    // gets no highlight.
    if (IsFound()) return;
    _refs.highlight.SetActive(true);
    if (!withAnimation) return;
    _refs.highlightAnimation.Play();
    PlaySound2D(_refs.highlightSound);
}

}  // namespace Tindra
