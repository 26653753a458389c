// A spark that glides from the wand to the spot that it paints, and dissolves there.
#pragma once

#include "game/shared/flying_stars/base_flying_star.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

namespace Tindra {

class FlyingWandPiece final : public BaseFlyingStar {
public:
    struct Refs {
        Engine::Transform& content;
        Engine::Graphic& image;
        Engine::CanvasGroup& canvasGroup;
    };

    explicit FlyingWandPiece(Refs refs) : _refs(refs) {}

    // Its receiver is the one given to `Construct`, if any.
    void FlyTo(Engine::Handle<Engine::Object>, Engine::Vec2 fromRectPosition,
               Engine::Vec2 targetRectPosition) override;

private:
    void OnSpawned() override;
    Engine::Task<> FlyAsync(Engine::Vec2 target);

    Refs _refs;
};

}  // namespace Tindra
