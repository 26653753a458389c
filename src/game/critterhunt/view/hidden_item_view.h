// One pet in the level: it answers a tap, and looks hidden, highlighted or found.
#pragma once

#include <functional>

#include "engine/audio/sound_event.h"
#include "engine/core/color.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "game/critterhunt/common/hog_configs.h"
#include "game/critterhunt/level/hidden_item_model.h"

namespace Engine {
class Collider;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace Engine
namespace Orvane {
class UIAnimation;
}

namespace Tindra {

class ClickRadiusAdjuster;

class HiddenItemView final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    // The parts of the pet's object tree that the view drives. Those held by reference must live
    // as long as the view does.
    struct Refs {
        Engine::SpriteRenderer& spriteRenderer;
        ClickRadiusAdjuster& clickableRadiusAdjuster;
        Engine::Collider& targetCollider;
        Engine::Object& highlight;
        Orvane::UIAnimation& highlightAnimation;
        Engine::Object& foundMark;
        Orvane::UIAnimation& foundAnimation;
        Engine::ParticleEmitter& collectEffect;
        Engine::SoundEvent highlightSound;
        Engine::SoundEvent collectSound;
        // The tint that the picture ends on once found, unless the builder sets another.
        Engine::Color foundColor{0, 1, 0, 1};
        // Times the change of tint only. The two animations above are built with durations of
        // their own.
        Engine::Seconds animationDuration{0.1};
    };

    explicit HiddenItemView(Refs refs) : _refs(std::move(refs)) {}

    // Falls back to 0 without a model, which can also be a real pet's id.
    int Id() const { return _model ? _model->Id() : 0; }
    // Reads the model's own state, which can turn true before the displayed one that drives the
    // look.
    bool IsFound() const { return _model && _model->IsFound().Value(); }
    // False also for a view that the level has no pet for.
    bool IsStillToFind() const { return _model && !IsFound(); }
    Engine::Rect GetBounds() const;

    // Has to come before AdjustClickableRadiusOnZoom, which reads its multipliers from the config
    // copied here.
    void Bind(HiddenItemModel& model, const InputConfig& inputConfig);
    // There is room for one handler, so a second call replaces the first.
    void SubscribeOnClick(std::function<void(int id)> handler) { _onClick = std::move(handler); }
    void AdjustClickableRadiusOnZoom(float zoom, float minZoom, float maxZoom);

    // The look alone.
    void Collect() { OnFound(true); }
    // Does nothing for a pet that counts as found.
    void Highlight() { OnHighlighted(true); }

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnFound(bool withAnimation);
    void OnHighlighted(bool withAnimation);

    Refs _refs;
    // Empty until Bind, and it stays so for a view beyond the level's number of pets.
    Engine::Handle<HiddenItemModel> _model;
    InputConfig _inputConfig;
    std::function<void(int)> _onClick;
};

}  // namespace Tindra
