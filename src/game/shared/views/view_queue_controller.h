// Shows popups one at a time, in the order in which they were asked for.
#pragma once

#include <deque>

#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "game/shared/views/view_factory.h"

namespace Tindra {

class ViewQueueController final {
public:
    ViewQueueController(ViewFactory& factory, Engine::Object& viewParent)
        : _factory(factory), _viewParent(viewParent) {}

    // The request on show counts too.
    std::size_t QueueSize() const { return _viewQueue.size(); }

    // A request that cannot be shown is logged, and leaves the queue as if its view had closed.
    void Enqueue(ViewData data);
    // Forgets every request without calling anyone, and takes no more.
    void Clear();

    // With the view's name.
    Engine::Event<const std::string&> OnViewClosedEvent;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::Task<> Redirect(ViewData data);
    Engine::Task<> WaitUntilHidden(std::string viewName);
    Engine::Task<> Dequeue(Engine::Seconds delay);

    ViewFactory& _factory;
    Engine::Handle<Engine::Object> _viewParent;
    std::deque<ViewData> _viewQueue;
    Engine::Subscription _viewClosed;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
