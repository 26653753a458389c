/*
 * Turns a click on one star into a row filled up to that star, and reads the rating back as the
 * number of filled stars. A star passes its position to the controller, which then sets the state
 * of the whole row. The controller's OnCreate has to hand out the positions before the first
 * click.
 */
#include "game/library/prompts/ui_star.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace Tindra {
namespace {

using namespace Engine;

// From progress 0 to 1. Later stars start further back, so that a change runs along the row.
constexpr Seconds cFillDuration{0.3};
constexpr float cFillStart = 0.7f;
constexpr float cFillLag = 0.2f;
constexpr float cEmptyStart = 0.35f;
constexpr float cEmptyLag = 0.05f;

}  // namespace

void UIStar::LinkWithController(int order, UIStarController& controller) {
    _order = order;
    _controller = controller;
}

void UIStar::SetActiveState(bool active, bool animated) {
    const float to = active ? 1 : 0;
    _animation.Stop();
    if (animated && active != _active) {
        const auto order = static_cast<float>(_order);
        // Progress below 0 shows as scale 0, so a negative start is a wait. Filling: star 0 runs
        // from 0.7 in 0.09 s, star 4 from -0.1 in 0.33 s. Emptying: star 0 starts at 0.35, star 4
        // at 0.15, and so is gone sooner.
        const float from = active ? cFillStart - cFillLag * order : cEmptyStart - cEmptyLag * order;
        _animation = Tween::Custom(*this, from, to, {cFillDuration * std::abs(to - from), Ease::Linear},
                                   [this](float progress) { ShowProgress(progress); });
    } else {
        // Also taken when the state doesn't change, which snaps a star still in motion to its
        // final size.
        _activeState.SetScale(to);
    }
    // Set at once, not when the animation ends, so GetRating is right straight after a click.
    _active = active;
}

void UIStar::OnCreate() {
    ButtonListenerBase::OnCreate();
    SetActiveState(false, false);
}

void UIStar::OnClick() {
    _controller->UpdateStars(_order);
}

void UIStar::ShowProgress(float progress) const {
    _activeState.SetScale(Evaluate(Ease::OutBack, Clamp01(progress)));
}

void UIStarController::Reset() {
    for (unsigned index = 0; UIStar * star : _stars) {
        star->SetActiveState(index++ < _settings.initialActiveStars || _settings.autoSelectAllStarsOnReset,
                             false);
    }
}

void UIStarController::UpdateStars(int lastStarOrder) {
    // A click on order 2 fills 0, 1 and 2 and empties the rest: a rating of 3.
    for (int index = 0; UIStar * star : _stars) star->SetActiveState(index++ <= lastStarOrder, true);
}

int UIStarController::GetRating() const {
    return static_cast<int>(std::ranges::count_if(_stars, &UIStar::IsActive));
}

void UIStarController::OnCreate() {
    for (int index = 0; UIStar * star : _stars) star->LinkWithController(index++, *this);
    Reset();
}

}  // namespace Tindra
