// Passes on an element's four events for as long as it is itself enabled.
#pragma once

#include "engine/scene/object.h"
#include "ui/elements/ui_element.h"

namespace Orvane {

class UIElementEvents final : public Engine::Component {
public:
    // Without a target it takes the element on its own object.
    explicit UIElementEvents(Engine::Handle<UIElement> targetElement = {})
        : _targetElement(std::move(targetElement)) {}

    Engine::Event<> OnShowStarted;
    Engine::Event<> OnShowCompleted;
    Engine::Event<> OnHideStarted;
    Engine::Event<> OnHideCompleted;

private:
    void OnEnable() override {
        if (!_targetElement) _targetElement = GetObject().Find<UIElement>();
        if (!_targetElement) return;
        Relay(_targetElement->OnShowStartedEvent, OnShowStarted);
        Relay(_targetElement->OnShowCompletedEvent, OnShowCompleted);
        Relay(_targetElement->OnHideStartedEvent, OnHideStarted);
        Relay(_targetElement->OnHideCompletedEvent, OnHideCompleted);
    }

    void OnDisable() override { _relays.Clear(); }

    void Relay(const Engine::Event<>& from, Engine::Event<>& to) {
        _relays += from.Subscribe([&to] { to.Raise(); });
    }

    Engine::Handle<UIElement> _targetElement;
    Engine::Subscriptions _relays;
};

}  // namespace Orvane
