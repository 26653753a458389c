// Fades an object with all below it, and switches whether they answer the pointer.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : _alpha(Clamp01(alpha)) {}

    // A transparent group still takes the pointer.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    // Off, the controls below ignore the pointer, but keep their look and still shield what is behind.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // Off, the pointer passes through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// What the enabled groups on an object and above it come to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static GroupState Of(const Object* object);
};

}  // namespace Engine
