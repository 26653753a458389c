// The short notice that asks the player to pick a colour.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace Engine {
class Text;
}

namespace Tindra {

class UIAutoColorWidget final : public Engine::Component {
public:
    struct Refs {
        Engine::Text& label;
        Engine::CanvasGroup& group;
    };

    explicit UIAutoColorWidget(const Refs& refs) : _refs(refs) {}

    void ShowAsInitial();
    // For a hint that was asked for while no colour is chosen.
    void ShowAsHintConsumable();
    // Begins again if it is showing.
    void Show();

private:
    void OnCreate() override;

    Refs _refs;
    Engine::Sequence _sequence;
};

// A layer over the parent, with the notice `height` above its bottom edge. It lets the pointer through.
UIAutoColorWidget& BuildAutoColorWidget(Engine::Object& parent, float height);

}  // namespace Tindra
