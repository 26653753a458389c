// A pooled sprite that flies across the UI, tells its receiver when it arrives and returns to its pool.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/pool.h"

namespace Tindra {

// For a component on the object that stars fly to.
class IFlyingStarNotifier {
public:
    virtual ~IFlyingStarNotifier() = default;
    virtual void NotifyReceiver() = 0;
};

class BaseFlyingStar : public Engine::Component, public Engine::IPooled {
public:
    // The positions are in the space of the star's parent.
    virtual void FlyTo(Engine::Handle<Engine::Object> receiver, Engine::Vec2 fromRectPosition,
                       Engine::Vec2 targetRectPosition) = 0;

    void Construct(Engine::Handle<Engine::Object> receiver) { _receiver = std::move(receiver); }
    void FireCompleteEvent() { OnComplete.Raise(*this); }

    // Its handlers hear of one flight only.
    Engine::Event<BaseFlyingStar&> OnComplete;

    // For the caller to send along with the star.
    int DebugValue = 0;
    Engine::Vec2 DebugVector2{0};

protected:
    void Arrive();

private:
    void OnDespawned() override;

    Engine::Handle<Engine::Object> _receiver;
};

}  // namespace Tindra
