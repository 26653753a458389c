// One tile of the rewards window, which drops into its place.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace Engine {
class Text;
}

namespace Tindra {

class RewardConsumable final : public Engine::Component {
public:
    struct Refs {
        Engine::Text& labelAmount;
        Engine::Transform& handler;
        Engine::CanvasGroup& content;
    };

    explicit RewardConsumable(const Refs& refs) : _refs(refs) {}

    void SetAmount(int amount);
    // Each place in the queue waits a little longer.
    void Show(int positionQueue);
    void Hide();

private:
    void OnCreate() override { Hide(); }

    Refs _refs;
    Engine::Sequence _sequence;
};

}  // namespace Tindra
