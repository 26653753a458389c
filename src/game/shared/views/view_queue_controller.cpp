/*
 * Works through requests one after another. The front request stays in the queue while its view is
 * on show, and Redirect and Dequeue pass control to each other: the first shows the view and
 * listens for its closing, the second removes the request, tells the listeners and starts the
 * next.
 */
#include "game/shared/views/view_queue_controller.h"

#include "engine/core/failure.h"
#include "engine/core/scope_guard.h"
#include "engine/tasks/waits.h"
#include "engine/ui/popup/ui_container.h"

namespace Tindra {

using namespace Engine;

void ViewQueueController::Enqueue(ViewData data) {
    if (!_viewParent) return;
    _viewQueue.push_back(std::move(data));
    // A size of one means that nothing was running. With more, Dequeue gets to this request in its
    // turn.
    if (_viewQueue.size() == 1) _tasks.Start(Redirect(_viewQueue.front()));
}

void ViewQueueController::Clear() {
    _tasks.EndAll();
    _viewClosed.Reset();
    _viewQueue.clear();
    _viewParent = nullptr;
    OnViewClosedEvent.DisconnectAll();
}

Task<> ViewQueueController::Redirect(ViewData data) {
    // SpawnView returns null for an active view, and the request would then be dequeued without
    // being shown.
    co_await WaitUntilHidden(data.viewName);
    const Handle view = _factory.SpawnView(data.viewName, *_viewParent);
    if (!view) co_return co_await Dequeue(0s);

    co_await Delay(data.delay);
    // The stack may have put the same view up in the meantime.
    co_await WaitUntilHidden(data.viewName);

    bool hasClosed = false;
    RunReporting(data.viewName, [&] {
        _viewClosed = view->OnCloseEvent.Subscribe([this](Seconds delay) { _tasks.Start(Dequeue(delay)); });
        // If the view closes inside Show, Dequeue has already reset the subscription. Noting that
        // here keeps the check below from dequeuing a second request. The guard also runs when
        // Show throws.
        const ScopeGuard noteClosing([&] { hasClosed = !_viewClosed; });
        view->Show(data);
        if (data.OnShowCallback) data.OnShowCallback();
    });
    // A view that did not become active may never send a close event, so the queue is moved on
    // from here.
    if (!hasClosed && !(view && view->IsActive())) co_await Dequeue(0s);
}

Task<> ViewQueueController::WaitUntilHidden(std::string viewName) {
    return WaitUntil([this, viewName] {
        const ViewBase* view = _factory.Find(viewName);
        return !view || view->View().IsHidden();
    });
}

Task<> ViewQueueController::Dequeue(Seconds delay) {
    _viewClosed.Reset();
    co_await Delay(delay);
    // Moved out before the pop, because the callbacks below still need the name and the request.
    const ViewData closed = std::move(_viewQueue.front());
    _viewQueue.pop_front();
    // What a callback adds to an empty queue starts by itself.
    const bool othersWait = !_viewQueue.empty();

    RunReporting(closed.viewName, [&] { OnViewClosedEvent.Raise(closed.viewName); });
    if (closed.OnHideCallback) RunReporting(closed.viewName, closed.OnHideCallback);
    // With a single request whose callback enqueues another, othersWait is false and Enqueue has
    // already started the new one; starting it here would run it twice. The queue is tested again
    // because a callback may have cleared it.
    if (othersWait && !_viewQueue.empty()) _tasks.Start(Redirect(_viewQueue.front()));
}

}  // namespace Tindra
