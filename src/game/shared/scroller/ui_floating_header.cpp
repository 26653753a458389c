/*
 * Passes a header's presence to a set of reactors, which turn it into the alpha of their canvas
 * groups. This happens on each update, by polling and not by scroll events. When the header
 * announces its link, the reactors are reset as well.
 */
#include "game/shared/scroller/ui_floating_header.h"

#include "engine/ui/canvas_group.h"
#include "game/shared/scroller/meta_scroll_header.h"

namespace Tindra {

void FloatingHeaderProximityReactor::SetImmersionApproachingPercent(float percent) {
    _canvasGroup.SetAlpha(CalculateProgress(_settings.fromPercent, _settings.toPercent, percent));
}

float FloatingHeaderProximityReactor::CalculateProgress(float bottomValue, float targetValue,
                                                        float currentValue) const {
    // With the default range of 0.05 to 0.55, a presence of 0.3 gives 0.5, and reversing leaves
    // that middle value unchanged.
    const float progress = Engine::InverseLerp(bottomValue, targetValue, currentValue);
    return _settings.reverse ? 1 - progress : progress;
}

void FloatingHeaderThresholdReactor::SetImmersionApproachingPercent(float percent) {
    _threshold.CheckValue(percent);
    // Kept for Reset, which has no presence of its own to check.
    _lastPercent = percent;
}

void FloatingHeaderThresholdReactor::OnCreate() {
    Keep(_threshold.OnActivate.Subscribe([this] { _canvasGroup.SetAlpha(0); }));
    Keep(_threshold.OnDeactivate.Subscribe([this] { _canvasGroup.SetAlpha(1); }));
    // Comes after the subscriptions, so that the forced check can already set the group's alpha.
    Reset();
}

void UIFloatingHeader::Reset() {
    for (const auto& reactor : _reactors) reactor->Reset();
}

void UIFloatingHeader::OnCreate() {
    Keep(_floatedRect.OnLinkedWithScrollEvent.Subscribe([this] { Reset(); }));
}

void UIFloatingHeader::OnUpdate() {
    for (const auto& reactor : _reactors) {
        reactor->SetImmersionApproachingPercent(_floatedRect.ScreenPresencePercentage());
    }
}

}  // namespace Tindra
