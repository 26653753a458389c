// Components that give a button and a popup their sounds.
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "ui/elements/ui_button.h"
#include "ui/elements/ui_popup.h"

namespace Tindra {

// Looks the audio up at each call, so callers need not hold it. As a plain function it can also be
// handed to an algorithm, as PopupSound does.
inline void PlaySound2D(const Engine::SoundEvent& sound) {
    Engine::Runtime::Current().Get<Engine::Audio>().PlaySound(sound);
}

class UIButtonSound final : public Engine::Component {
public:
    UIButtonSound(Orvane::UIButton& button, Engine::SoundEvent soundEvent)
        : _button(button), _soundEvent(std::move(soundEvent)) {}

    void PlaySound() const { PlaySound2D(_soundEvent); }

private:
    // The subscription lasts only while the component is enabled, so a disabled one stays silent.
    void OnEnable() override {
        _released = _button.OnClick.Subscribe([this] { PlaySound(); });
    }
    void OnDisable() override { _released.Reset(); }

    Orvane::UIButton& _button;
    Engine::SoundEvent _soundEvent;
    Engine::Subscription _released;
};

class PopupSound final : public Engine::Component {
public:
    using Sounds = std::vector<Engine::SoundEvent>;

    // Subscribes here rather than on enabling, and keeps no list as a field: each list moves into
    // the handler of its event.
    PopupSound(Orvane::UIPopup& popup, Sounds openSounds, Sounds closeSounds) {
        PlayOn(popup.OnShowStartedEvent, std::move(openSounds));
        PlayOn(popup.OnHideStartedEvent, std::move(closeSounds));
    }

private:
    // The handler owns the sounds and starts them in one pass, without waiting between them. An
    // empty list plays nothing.
    void PlayOn(const Engine::Event<>& event, Sounds sounds) {
        Keep(event.Subscribe([sounds = std::move(sounds)] { std::ranges::for_each(sounds, PlaySound2D); }));
    }
};

}  // namespace Tindra
