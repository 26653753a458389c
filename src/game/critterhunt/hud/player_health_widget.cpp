/*
 * Shows the health as a number and plays one effect when it falls and another when it rises.
 * ShowHealth compares each value from the model with the last one shown, then remembers it for the
 * next comparison. The effect for a loss is a tween sequence that starts from a reset pose.
 */
#include "game/critterhunt/hud/player_health_widget.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/critterhunt/audio/ui_sounds.h"
#include "game/critterhunt/level/player_health_model.h"
#include "ui/animations/ui_animation.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr Seconds cFadeStart = 0.8s;

}  // namespace

void PlayerHealthDecreaseAnimation::Play() {
    // The old sequence has to stop before the reset, or it would go on changing the root and the
    // alpha that the new one starts from.
    _tween.Stop();
    ResetAnimation();
    PlaySound2D(_refs.sound);
    // With the header's default durations the scale takes 0 to 0.3 s, the move 0.3 to 0.4 s and
    // the fade 0.8 to 1.0 s, so the root rests in between.
    _tween = Sequence::Create(*this, {.ease = Ease::InOutQuad})
                 .Chain(Tween::Scale(_refs.root, 1, {_refs.scaleDuration, Ease::OutBack}))
                 .Chain(Tween::LocalPosition(_refs.root, Vec2(0, _refs.moveDistance), {_refs.moveDuration}))
                 .Insert(cFadeStart, Tween::Alpha(_refs.canvasGroup, 0, {_refs.fadeDuration}));
}

void PlayerHealthDecreaseAnimation::ResetAnimation() const {
    _refs.root.SetLocalPosition({0, 0});
    _refs.root.SetScale(0);
    _refs.canvasGroup.SetAlpha(1);
}

void PlayerHealthWidget::Inject(Resolver& resolver) {
    Construct(resolver.Resolve<IPlayerHealthModel>());
}

void PlayerHealthWidget::Construct(const IPlayerHealthModel& playerHealthModel) {
    // Set before subscribing, so that a first call with the current health compares as equal and
    // plays nothing. Left at 0, a starting health of 5 would look like a rise.
    _previousValue = playerHealthModel.Health().Value();
    Keep(playerHealthModel.Health().Subscribe([this](int health) { ShowHealth(health); }));
    Keep(playerHealthModel.IsInfiniteHealth().Subscribe([this](bool isInfinite) {
        _refs.infiniteHealth.SetActive(isInfinite);
        _refs.regularHealth.SetActive(!isInfinite);
    }));
}

void PlayerHealthWidget::ShowHealth(int health) {
    _refs.healthText.SetText(std::to_string(health));
    if (health < _previousValue) _refs.decreaseHealthAnimation.Play();
    if (health > _previousValue) _refs.increaseHealthAnimation.Play();
    _previousValue = health;
}

}  // namespace Tindra
