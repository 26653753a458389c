// An element that fills the UI; the manager keeps one current at a time.
#pragma once

#include "engine/scene/object.h"
#include "ui/elements/ui_widget.h"

namespace Orvane {

// Its object also carries a `Canvas` and a `WidgetsContainer`.
class UIScreen : public UIElement, public IUIElementRoot {
public:
    Engine::Task<> ShowAsync(Engine::CancellationToken token = {}) override;
    Engine::Task<> Hide(Engine::CancellationToken token = {}) override;

    WidgetsContainer& Widgets() const { return GetObject().Get<WidgetsContainer>(); }
    Engine::Object& RuntimeWidgetsContainer() const { return Widgets().RuntimeWidgetsContainer(); }

    template <class T>
    T* FindWidget() const {
        return Widgets().FindWidget<T>();
    }
};

template <class T>
class UIScreenT : public UIScreen {
public:
    using Data = T;

    // Called before every show that carries data.
    virtual void Initialize(T data) = 0;
};

}  // namespace Orvane
