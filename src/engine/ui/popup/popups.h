// The canvas over all scenes on which popups appear, and the queues that show them one at a time.
#pragma once

#include <map>

#include "engine/core/runtime.h"
#include "engine/ui/popup/popup.h"

namespace Engine {

class Popups final : public System {
public:
    static constexpr int cSortOrder = 30'000;
    static constexpr const char* cDefaultQueue = "Default";

    static Popups& Current() { return Runtime::Current().Get<Popups>(); }

    Popups();

    // Made on first use.
    Object& CanvasObject();

    // A new, hidden instance of the template; null, with a warning, when there is none of that name.
    Popup* Create(const std::string& templateName, bool hideOnButtons);

    // The highest priority is shown first, and of equal ones the earliest. A newcomer that outranks the
    // popup on show sends it back to wait. One whose identifier is in the queue already is destroyed.
    void Enqueue(Popup& popup, const std::string& queueName = cDefaultQueue);

    // Also true while the last one is still hiding.
    bool IsAnyOnShow() const;

    // The back key raises it, and so may any code that wants the same effect.
    Event<> OnBack;

    void Tick(Phase phase) override;

private:
    struct Queue {
        std::vector<Handle<Popup>> popups;
        Handle<Popup> onShow;
    };

    static void Advance(Queue& queue);

    Handle<Object> _canvas;
    std::map<std::string, Queue> _queues;
    Subscription _backKey;
};

}  // namespace Engine
