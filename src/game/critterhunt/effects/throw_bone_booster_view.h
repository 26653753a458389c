// A bone that flies over the HUD, from the bone widget to a pet.
#pragma once

#include <optional>

#include "engine/audio/sound_event.h"
#include "engine/scene/transform.h"
#include "ui/animations/ui_animation.h"

namespace Tindra {

class ThrowBoneBoosterView final : public Engine::Component {
public:
    struct Refs {
        // Where the throw animation ends.
        Engine::Transform& throwTarget;
        Orvane::UIAnimation& showAnimation;
        Orvane::UIAnimation& throwAnimation;
        Engine::SoundEvent throwSound;
    };

    explicit ThrowBoneBoosterView(Refs refs) : _refs(std::move(refs)) {}

    // Puts it at the parent's centre, behind the parent's other children.
    Engine::Task<> Initialize(Engine::Object& parent, bool withAnimation);
    // To a point of the screen. If the camera moves meanwhile, the bone follows what lay there.
    Engine::Task<> MoveTo(Engine::Vec2 endPosition, Engine::CancellationToken token);

private:
    void OnUpdate() override;

    Refs _refs;
    std::optional<Engine::Vec2> _aimInWorld;
};

Engine::Object& BuildThrowBoneBoosterView(Engine::Object& parent);

}  // namespace Tindra
