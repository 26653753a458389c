// A star that bursts from its origin, swings to its target on a curve, and pops.
#pragma once

#include "game/shared/flying_stars/base_flying_star.h"

namespace Engine {
class Graphic;
}

namespace Tindra {

class FlyingStar final : public BaseFlyingStar {
public:
    struct Refs {
        Engine::Transform& content;
        // Fades with the flight.
        Engine::Graphic& image;
    };

    explicit FlyingStar(Refs refs) : _refs(refs) {}

    void FlyTo(Engine::Handle<Engine::Object> receiver, Engine::Vec2 fromRectPosition,
               Engine::Vec2 targetRectPosition) override;

    static Engine::Vec2 GetRandomPointOnCircleEdge(Engine::Vec2 origin, float radius);
    static Engine::Vec2 GetBezierPoint(Engine::Vec2 start, Engine::Vec2 control, Engine::Vec2 end,
                                       float progress);

private:
    Engine::Task<> FlyAsync(Engine::Vec2 target);

    Refs _refs;
};

}  // namespace Tindra
