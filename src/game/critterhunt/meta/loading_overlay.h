// Covers a level's cell with a spinner while its preview loads.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Tindra {

// Turns its object clockwise in jumps.
class LoadingSpinnerBehaviour final : public Engine::Component {
private:
    void OnUpdate() override;

    Engine::Seconds _dt{0};
};

class LoadingOverlay final : public Engine::Component {
public:
    LoadingOverlay(LoadingSpinnerBehaviour& loading, Engine::CanvasGroup& canvasGroup)
        : _loading(loading), _canvasGroup(canvasGroup) {}

    void Show();
    // Fades out if it can be seen.
    void Hide();
    void HideImmediate();

private:
    void OnCompleteHide();

    LoadingSpinnerBehaviour& _loading;
    Engine::CanvasGroup& _canvasGroup;
    Engine::Tween _fade;
};

}  // namespace Tindra
