// The countdown that announces an ad break.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace Engine {
class Text;
}

namespace Tindra {

class AdBreakItem final : public Engine::Component {
public:
    static constexpr const char* cAssetKey = "AdBreakItem";

    struct Refs {
        Engine::Text& timer;
        Engine::CanvasGroup& canvasGroup;
        Engine::Image& progressImage;
    };

    explicit AdBreakItem(const Refs& refs) : _refs(refs) {}

    // Fades in, and then counts down.
    void Show(Engine::Seconds showTime, Engine::Seconds progressTime);
    void Clear();

private:
    Refs _refs;
    Engine::Sequence _sequence;
};

}  // namespace Tindra
