// The blackout that covers the whole screen around a full-screen ad.
#pragma once

#include "engine/tween/tween.h"
#include "frame/singletons/mono_instance.h"

namespace Tindra {

// A new fade replaces a running one from its present colour, and the callback of that one is never called.
class UIFullscreenFade final : public Orvane::MonoInstance<UIFullscreenFade> {
public:
    using Callback = std::function<void()>;

    explicit UIFullscreenFade(Engine::Image& foreground) : _foreground(foreground) {}

    // Unless immediate, the callback follows 0.45 s after the delay.
    void ShowBlackout(Callback onComplete, bool immediate = false);
    void RemoveBlackout(Callback onComplete, bool immediate = false, Engine::Seconds delay = {});

    // Also while it comes and goes.
    bool IsShown() const;
    // Counts the fades begun, so that whoever showed the blackout can tell whether it is still theirs.
    unsigned FadeCount() const { return _fadeCount; }

private:
    void OnCreate() override;
    void SwitchColor(Callback onComplete, Engine::Color target, bool hideAfterwards, Engine::Seconds delay);
    void SetAtOnce(Engine::Color color, bool isShown);

    Engine::Image& _foreground;
    Engine::Tween _tween;
    unsigned _fadeCount = 0;
};

}  // namespace Tindra
