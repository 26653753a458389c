/*
 * Takes a view through one showing, from storing the request's events to telling the listeners
 * that it closes. The visible part is left to the `UIContainer` on the same object.
 */
#include "game/shared/views/view_base.h"

#include "engine/ui/popup/ui_container.h"

namespace Tindra {

using namespace Engine;

void ViewBase::Show(const ViewData& data) {
    // Must precede `LogOnShow`, whose overrides may read these events.
    AnalyticCachedEvents = data.events;
    LogOnShow();
    data.instant ? View().InstantShow() : View().Show();
}

void ViewBase::LoadSavedState(const SavedState& data) {
    if (auto* element = GetObject().Find<IMetaElementState>()) element->Load(data);
}

void ViewBase::Hide(Seconds delay) {
    OnCloseEvent.Raise(delay);
    // The view is reused, so a handler left here would also hear the close of a later request.
    OnCloseEvent.DisconnectAll();
    AnalyticCachedEvents = {};
    View().Hide();
}

bool ViewBase::IsActive() const {
    return View().IsVisible();
}

UIContainer& ViewBase::View() const {
    return GetObject().Get<UIContainer>();
}

}  // namespace Tindra
