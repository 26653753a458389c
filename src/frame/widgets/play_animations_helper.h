// Starts and stops the animation on its object: on hover, on click, or by itself.
#pragma once

#include <string_view>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Orvane {

// A component that animates its object by named states and triggers.
class IAnimator {
public:
    virtual ~IAnimator() = default;

    virtual void Play(std::string_view state) = 0;
    virtual void SetTrigger(std::string_view trigger) = 0;
    virtual void ResetTrigger(std::string_view trigger) = 0;
};

enum class TriggerAnimType { Hover = 0, Click = 1, Auto = 2 };

// The IAnimator beside it needs a state "Start" and a trigger "Stop".
class PlayAnimationsHelper final : public Engine::Component,
                                   public Engine::IPointerEnterHandler,
                                   public Engine::IPointerExitHandler,
                                   public Engine::IPointerClickHandler {
public:
    explicit PlayAnimationsHelper(TriggerAnimType triggerAnimType) : _triggerAnimType(triggerAnimType) {}

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnStart() override;

    void SetPlaying(bool isPlaying);

    TriggerAnimType _triggerAnimType;
    bool _animStarted = false;
};

}  // namespace Orvane
