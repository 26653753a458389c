/*
 * Keeps an entry for each requested screen, from Push until Pop erases it. An entry first waits
 * for its delay, then counts as shown, and is marked as closing while its closing delay runs. Both
 * flags matter to nearly every method: waiting entries are not part of what is open, and closing
 * ones are passed over when a top screen is sought. Work that waits runs as tasks in one scope, so
 * Clear can end it all.
 */
#include "game/shared/views/view_stack_controller.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "game/shared/views/screen_base.h"

namespace Tindra {

using namespace Engine;

namespace {

// Lets a view that was only just built settle before it is used.
constexpr Seconds cSettleDelay = 0.05s;

}  // namespace

std::vector<Handle<ViewBase>> ViewStackController::GetViews() const {
    std::vector<Handle<ViewBase>> views;
    for (const EntryPtr& entry : ShownEntries()) {
        if (entry->view) views.push_back(entry->view);
    }
    return views;
}

void ViewStackController::Push(ViewData data) {
    ViewBase* view = _factory ? _factory->SpawnView(data.viewName, _layers.upper) : nullptr;
    // SpawnView refuses a view that is active; this finds one that still waits to be shown. A
    // closing entry does not count, so its view can be requested again before the entry is gone.
    const auto holdsView = [view](const EntryPtr& entry) { return entry->view == view && !entry->isClosing; };
    if (!view || std::ranges::any_of(_viewStack, holdsView)) return;

    ChooseLayer(*view);
    const auto entry = std::make_shared<Entry>(Entry{.data = std::move(data), .view = view});
    // The entry owns this subscription, so a shared pointer in the callback would form a cycle and
    // keep the entry alive.
    entry->closed = view->OnCloseEvent.Subscribe(
        [this, weak = std::weak_ptr(entry)](Seconds delay) { _tasks.Start(Pop(weak.lock(), delay)); });
    _viewStack.push_back(entry);
    _tasks.Start(ShowAsync(entry, _cancellationTokenSource.Token()));
}

void ViewStackController::HideTopView() {
    for (const EntryPtr& entry : ShownEntries()) {
        // A closing screen is skipped, so a second press of the back key during its delay hides
        // the one below.
        if (entry->view && !entry->isClosing) return entry->view->Hide(0s);
    }
}

bool ViewStackController::CloseAll() {
    if (ShownEntries().empty()) return false;
    _cancellationTokenSource.Renew();
    // Iterates over a copy, since hiding or popping may erase entries from the stack during the
    // loop.
    for (const EntryPtr& entry : std::vector(_viewStack.rbegin(), _viewStack.rend())) {
        if (entry->wasShown && entry->view && !entry->isClosing) {
            entry->view->Hide(0s);
        } else {
            // This also cuts short an entry that is waiting out its closing delay. Its two Pops do
            // not clash: the later one finds nothing to erase and stops.
            _tasks.Start(Pop(entry, 0s));
        }
    }
    return true;
}

void ViewStackController::Restore(const std::string& name, SavedState data) {
    if (ViewBase* view = _factory ? _factory->SpawnView(name, _layers.upper) : nullptr) {
        _tasks.Start(RestoreAsync(view, std::move(data), _cancellationTokenSource.Token()));
    }
}

void ViewStackController::Clear() {
    _tasks.EndAll();
    _viewStack.clear();
    // Without a factory, Push and Restore do nothing.
    _factory = nullptr;
}

void ViewStackController::ChooseLayer(ViewBase& view) const {
    const auto* screen = dynamic_cast<const ScreenBase*>(&view);
    if (!screen) return;
    // Asked first, so a screen that leaves both the tabs and the consumables visible goes into the
    // lower layer. One that leaves neither stays where it is.
    if (screen->LeavesVisible(VisibleSceneObject::Tabs)) {
        view.GetObject().SetParent(_layers.lower);
    } else if (screen->LeavesVisible(VisibleSceneObject::Consumables)) {
        view.GetObject().SetParent(_layers.middle);
    }
}

// From the top down.
std::vector<ViewStackController::EntryPtr> ViewStackController::ShownEntries() const {
    std::vector<EntryPtr> shown(_viewStack.rbegin(), _viewStack.rend());
    std::erase_if(shown, [](const EntryPtr& entry) { return !entry->wasShown; });
    return shown;
}

Task<> ViewStackController::ShowAsync(EntryPtr entry, CancellationToken token) {
    const ViewData& data = entry->data;
    co_await Delay(data.delay + cSettleDelay, token);
    if (entry->isClosing) co_return;

    // Set before Show, so that a view which closes inside it already counts as shown when Pop
    // compares the stack before and after.
    entry->wasShown = true;
    RunReporting(data.viewName, [&] {
        entry->view->Show(data);
        if (data.OnShowCallback) data.OnShowCallback();
        OnViewOpenedEvent.Raise(data.viewName);
    });
    // No close event can be relied on from a view that is not active, so its entry is popped here,
    // unless a Pop is already under way.
    if (!entry->isClosing && !(entry->view && entry->view->IsActive())) co_await Pop(entry, 0s);
}

Task<> ViewStackController::Pop(EntryPtr entry, Seconds delay) {
    entry->isClosing = true;
    // The same view may be pushed again during the delay, and its next closing must not reach this
    // entry.
    entry->closed.Reset();
    co_await Delay(delay);

    const std::vector before = ShownEntries();
    if (std::erase(_viewStack, entry) == 0) co_return;
    if (entry->data.OnHideCallback) RunReporting(entry->data.viewName, entry->data.OnHideCallback);

    // With C over B over A, popping C makes B the top and announces it. Popping B from under C
    // announces nothing, because the top has not changed.
    const std::vector after = ShownEntries();
    if (after.empty()) {
        OnAllViewsClosedEvent.Raise();
    } else if (const EntryPtr& top = after.front(); before.front() == entry && top->view && !top->isClosing) {
        top->view->LogOnShow();
        OnViewOpenedEvent.Raise(top->data.viewName);
    }
}

Task<> ViewStackController::RestoreAsync(Handle<ViewBase> view, SavedState data, CancellationToken token) {
    co_await Delay(cSettleDelay, token);
    view->LoadSavedState(data);
}

}  // namespace Tindra
