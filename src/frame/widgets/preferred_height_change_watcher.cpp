/*
 * Measures the layout's preferred height at the object's present width whenever the rectangle
 * changes, and raises the event if it differs from the last one kept. OnStart only records the
 * first height, without an event.
 */
#include "frame/widgets/preferred_height_change_watcher.h"

#include "engine/scene/object.h"
#include "engine/ui/layout/linear_layout.h"

namespace Orvane {

using namespace Engine;

Subscription PreferredHeightChangeWatcher::OnPreferredHeightChanged(
    const std::function<void(float)>& handler) {
    auto subscription = _onPreferredHeightChanged.Subscribe(handler);
    // Before OnStart the height counts as 0, so an early handler is not called here.
    if (const float height = _isInitialized ? PreferredHeight() : 0; height > 0) handler(height);
    return subscription;
}

void PreferredHeightChangeWatcher::OnStart() {
    _previousHeight = PreferredHeight();
    _isInitialized = true;
}

void PreferredHeightChangeWatcher::OnRectChanged() {
    if (!_isInitialized) return;
    const float height = PreferredHeight();
    // A height of 0 is not stored: 40, then 0, then 40 again raises nothing.
    if (height > 0 && std::exchange(_previousHeight, height) != height)
        _onPreferredHeightChanged.Raise(height);
}

float PreferredHeightChangeWatcher::PreferredHeight() const {
    return GetObject().Get<LinearLayout>().PreferredHeight(GetTransform().Size().x);
}

}  // namespace Orvane
