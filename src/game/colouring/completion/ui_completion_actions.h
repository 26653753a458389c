// A part of the win screen that fades in and out as a whole.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Tindra {

class UICompletionActions final : public Engine::Component {
public:
    explicit UICompletionActions(Engine::CanvasGroup& canvasGroup) : _canvasGroup(canvasGroup) {}

    // After a pause, in which the group that it replaces can leave.
    void Show();
    // It takes no more taps from this call on.
    void Hide();
    // Hides it at once.
    void Reset();

private:
    Engine::CanvasGroup& _canvasGroup;
    Engine::Tween _tween;
};

}  // namespace Tindra
