// The HUD's health counter, and the effect that it plays when health is lost.
#pragma once

#include "engine/audio/sound_event.h"
#include "engine/scope/resolver.h"
#include "engine/tween/sequence.h"
#include "ui/elements/ui_widget.h"

namespace Engine {
class Text;
}

namespace Tindra {

class IPlayerHealthModel;

// Pops its root in, moves it and fades it. A new play replaces the one under way.
class PlayerHealthDecreaseAnimation final : public Engine::Component {
public:
    struct Refs {
        Engine::CanvasGroup& canvasGroup;
        Engine::Transform& root;
        float moveDistance = 100;
        Engine::Seconds moveDuration{0.1};
        Engine::Seconds scaleDuration{0.3};
        Engine::Seconds fadeDuration{0.2};
        Engine::SoundEvent sound;
    };

    explicit PlayerHealthDecreaseAnimation(Refs refs) : _refs(std::move(refs)) {}

    void Play();
    void ResetAnimation() const;

private:
    Refs _refs;
    Engine::Sequence _tween;
};

class PlayerHealthWidget final : public Orvane::UIWidget, public Engine::IInjectable {
public:
    struct Refs {
        Engine::Object& regularHealth;
        Engine::Object& infiniteHealth;
        Engine::Text& healthText;
        Orvane::UIAnimation& increaseHealthAnimation;
        PlayerHealthDecreaseAnimation& decreaseHealthAnimation;
    };

    explicit PlayerHealthWidget(Refs refs) : _refs(refs) {}

    void Construct(const IPlayerHealthModel& playerHealthModel);

private:
    void Inject(Engine::Resolver& resolver) override;
    void ShowHealth(int health);

    Refs _refs;
    int _previousValue = 0;
};

}  // namespace Tindra
