// The celebration at the end of a hidden-pet level. It has no button: the won state shows and hides it.
#pragma once

#include "game/shared/ui_kit/boom_confetti.h"
#include "ui/animations/ui_animation.h"
#include "ui/elements/ui_popup.h"

namespace Tindra {

class WinPopup final : public Orvane::UIPopup {
public:
    struct Refs {
        Orvane::UIAnimation& postShowAnimation;
        Orvane::UIAnimation& preHideAnimation;
        BoomConfetti& confetti;
    };

    explicit WinPopup(Refs refs) : _refs(refs) {}

    Engine::Task<> PlayPostShowAnimation(Engine::CancellationToken token) {
        _refs.confetti.Boom();
        return _refs.postShowAnimation.PlayAsync(token);
    }

    Engine::Task<> PlayPreHideAnimation(Engine::CancellationToken token) {
        return _refs.preHideAnimation.PlayAsync(token);
    }

private:
    Refs _refs;
};

Engine::Object& BuildWinPopup(Engine::Object& parent);

}  // namespace Tindra
