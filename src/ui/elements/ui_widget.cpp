/*
 * Holds a screen's or popup's widgets, gathered from its children at creation or registered later,
 * and refreshes them.
 */
#include "ui/elements/ui_widget.h"

#include "engine/ui/blocks/containers.h"

namespace Orvane {

using namespace Engine;

void WidgetsContainer::OnCreate() {
    for (UIWidget* widget : GetObject().FindAllInChildren<UIWidget>()) _widgets.emplace_back(widget);
}

Object& WidgetsContainer::RuntimeWidgetsContainer() {
    if (!_runtimeWidgetsContainer) {
        _runtimeWidgetsContainer = Layer(*this, "RuntimeWidgetsContainer");
        _runtimeWidgetsContainer->SetAsFirstSibling();
    }
    return *_runtimeWidgetsContainer;
}

void WidgetsContainer::RegisterWidget(UIWidget& widget) {
    if (std::ranges::find(_widgets, Handle(widget)) != _widgets.end()) return;
    _widgets.emplace_back(widget);
    // A widget added while its screen is up has missed the refresh of that show, so it gets one
    // now.
    widget.Refresh();
}

void WidgetsContainer::RefreshWidgets() {
    // Goes over a copy because a Refresh may register or unregister widgets, which would
    // invalidate iterators into the list. Empty handles are skipped.
    for (const auto& widget : std::vector(_widgets)) {
        if (widget) widget->Refresh();
    }
}

}  // namespace Orvane
