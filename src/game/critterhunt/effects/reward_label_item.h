// A word of praise that pops up in the level, fades and returns to its pool.
#pragma once

#include <string>

#include "engine/tween/sequence.h"
#include "ui/animations/ui_tween_animation.h"

namespace Engine {
class Text;
}

namespace Tindra {

class RewardLabelItem final : public Engine::Component {
public:
    struct Refs {
        Engine::Text& label;
        Engine::CanvasGroup& group;
        Orvane::TweenValues<float> showSettings;  // Of the alpha.
    };

    explicit RewardLabelItem(Refs refs) : _refs(std::move(refs)) {}

    void SetText(std::string text);
    void PlayRewardAnimation();

private:
    void OnLateUpdate() override;
    void OnCompleteAnimation();

    Refs _refs;
    Engine::Sequence _sequence;
};

Engine::Object& BuildRewardLabel(Engine::Object& parent);

}  // namespace Tindra
