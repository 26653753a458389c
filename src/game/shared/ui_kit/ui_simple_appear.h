// Fades a group in whenever it is switched on.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace Tindra {

// Makes the group transparent as soon as it is enabled, then raises it to full alpha, which it
// reaches after 0.2 + 0.4 = 0.6 s.
class UISimpleAppear final : public Engine::Component {
public:
    explicit UISimpleAppear(Engine::CanvasGroup& group) : _group(group) {}

private:
    static constexpr Engine::Seconds cDelay{0.2};
    static constexpr Engine::Seconds cDuration{0.4};

    void OnEnable() override {
        // Without this the group would show at its old alpha during the start delay.
        _group.SetAlpha(0);
        _tween = Engine::Tween::Alpha(
            _group, 1, {.duration = cDuration, .ease = Engine::Ease::OutQuint, .startDelay = cDelay});
    }

    // The alpha stays where it was until the next enabling resets it.
    void OnDisable() override { _tween.Stop(); }

    Engine::CanvasGroup& _group;
    Engine::Tween _tween;
};

}  // namespace Tindra
