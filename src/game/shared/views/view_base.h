// The root component of a view: a popup or a screen that the view manager builds by name and reuses.
#pragma once

#include "engine/scene/component.h"
#include "game/shared/meta_state/meta_element_state.h"
#include "game/shared/views/view_data.h"

namespace Engine {
class UIContainer;
}

namespace Tindra {

// Its object also carries a `UIContainer`, which the frames of view_frames.h provide.
class ViewBase : public Engine::Component {
public:
    virtual void Show(const ViewData& data);
    // Hands the state to the saveable element on the view's object, if there is one.
    virtual void LoadSavedState(const SavedState& data);
    // Hides at once. The delay is how long the queue or the stack waits before it moves on.
    virtual void Hide(Engine::Seconds delay);
    virtual void LogOnShow() {}

    bool IsActive() const;
    Engine::UIContainer& View() const;

    // With the delay given to `Hide`. Every hide disconnects its handlers.
    Engine::Event<Engine::Seconds> OnCloseEvent;

protected:
    // The request's events, while the view is shown.
    Orvane::Payloads AnalyticCachedEvents;
};

}  // namespace Tindra
