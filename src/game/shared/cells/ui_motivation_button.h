// The pulsing invitation on the first picture that a new player sees. Its cell takes the tap.
#pragma once

#include "engine/scene/pool.h"
#include "engine/tween/tween.h"

namespace Tindra {

class UIMotivationButton final : public Engine::Component {
public:
    void Initialize();
    void KillTween() { _tween.Stop(); }

private:
    void StartAnimation();

    Engine::Tween _tween;
};

Engine::Object& BuildMotivationButton(Engine::Object& parent);

}  // namespace Tindra
