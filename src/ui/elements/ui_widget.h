// A part of a screen or a popup that keeps itself up to date, and the list that holds them.
#pragma once

#include <vector>

#include "ui/elements/ui_element.h"

namespace Orvane {

class UIWidget : public UIElement {
public:
    // Called on registration, and on every show of its screen or popup.
    virtual void Refresh() {}
};

// A mark for a widget's object; it does nothing.
class UIWidgetRegistrator final : public Engine::Component {};

// Add it to the screen's or popup's object last: it lists the active widgets that are below it by then.
class WidgetsContainer final : public Engine::Component {
public:
    // Behind all else, over the whole object; made on first use.
    Engine::Object& RuntimeWidgetsContainer();

    // A widget that is listed already is left alone.
    void RegisterWidget(UIWidget& widget);
    void UnregisterWidget(UIWidget& widget) { std::erase(_widgets, Engine::Handle(widget)); }
    void RefreshWidgets();

    // The first that is a T, or null.
    template <class T>
    T* FindWidget() const {
        for (const auto& widget : _widgets) {
            if (T* found = dynamic_cast<T*>(widget.Get())) return found;
        }
        return nullptr;
    }

    template <class T>
    bool ContainsWidget() const {
        return FindWidget<T>() != nullptr;
    }

    // Its object is not destroyed.
    template <class T>
    T* RemoveWidget() {
        T* widget = FindWidget<T>();
        if (widget) UnregisterWidget(*widget);
        return widget;
    }

private:
    void OnCreate() override;

    std::vector<Engine::Handle<UIWidget>> _widgets;
    Engine::Handle<Engine::Object> _runtimeWidgetsContainer;
};

}  // namespace Orvane
