// Turns taps on a level's empty ground into misses: a few are free, and the costly ones are spaced in time.
#pragma once

#include "engine/core/message_broker.h"
#include "engine/core/seconds.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scope/resolver.h"
#include "game/critterhunt/common/hog_configs.h"

namespace Tindra {

class ILevelConfigProvider;

class MissClickSender final : public Engine::Component,
                              public Engine::IInjectable,
                              public Engine::IPointerClickHandler {
public:
    void Construct(Engine::MessageBroker& broker, ILevelConfigProvider& configProvider);

    // Finding a pet does this too.
    void ResetMissClicks() { _freeMissClicks = _inputConfig.MissClickAttempts; }
    void ResetMissClickTimout();

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void Inject(Engine::Resolver& resolver) override;

    Engine::MessageBroker* _broker = nullptr;
    InputConfig _inputConfig;
    int _freeMissClicks = 0;
    Engine::Seconds _lastMissClickTime{0};
};

}  // namespace Tindra
