/*
 * Joins the popup queue and the screen stack, which share one view factory, and adds what concerns
 * both: the back key, the news that everything has closed, and saving. Saving walks the open
 * screens from the top down, and loading goes through that list from its end, a frame apart.
 */
#include "game/shared/views/view_manager.h"

#include "engine/input/input.h"
#include "engine/tasks/waits.h"
#include "engine/ui/popup/popups.h"
#include "game/shared/meta_state/meta_state_saved_data.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr const char* cViewsKey = "views";

Handle<ViewManager>& Current() {
    return Orvane::ProcessWide<Handle<ViewManager>>();
}

}  // namespace

ViewManager* ViewManager::Instance() {
    return Current().Get();
}

ViewManager::ViewManager(Refs refs)
    : _viewQueueController(_factory, refs.queueParent),
      _viewStackController(_factory, {refs.lowerStackParent, refs.middleStackParent, refs.upperStackParent}),
      _stackEmptied(_viewStackController.OnAllViewsClosedEvent.Subscribe([this] { OnStructureCleared(); })) {}

void ViewManager::OnCreate() {
    // A second manager removes itself, and the first stays the current one.
    if (Current()) return DestroyComponent();
    Current() = this;
}

void ViewManager::OnUpdate() {
    if (!Runtime::Current().Get<Input>().WasBackPressed()) return;
    // The queue's size includes the popup on show, so one popup is enough to keep the key from the
    // stack.
    if (_viewQueueController.QueueSize() == 0 && !Popups::Current().IsAnyOnShow()) {
        _viewStackController.HideTopView();
    }
}

void ViewManager::OnStructureCleared() {
    // The stack reports when no shown screen is left, but its size also counts requests still
    // waiting for their delay. With one of those pending, the event is held back.
    if (_viewQueueController.QueueSize() == 0 && _viewStackController.StackSize() == 0) {
        _onAllViewsClosed.Raise();
    }
}

void ViewManager::Clear() {
    // Unsubscribed first, so that nothing the two controllers do while clearing can raise the
    // event.
    _stackEmptied.Reset();
    _viewQueueController.Clear();
    _viewStackController.Clear();
}

SavedState ViewManager::Save(const std::string& openedMatchId, int x, int y) {
    SavedViews views;
    for (const auto& view : _viewStackController.GetViews()) {
        if (auto* element = view->GetObject().Find<IMetaElementState>()) {
            views.emplace_back(view->GetObject().Name(), element->Save(openedMatchId, x, y));
        }
    }
    MetaStateSavedData::Current().HasOpenViews = !views.empty();
    Parameters = Orvane::Payloads{{cViewsKey, std::move(views)}};
    return Parameters;
}

void ViewManager::Load(const SavedState& data) {
    Start(RestoreAsync(data ? data->Get<SavedViews>(cViewsKey) : SavedViews()));
}

Task<> ViewManager::RestoreAsync(SavedViews views) {
    // The list has the top screen first. If A was opened and then B, it holds B, A; taking from
    // the back restores A first and B a frame later, so B ends up above A again.
    for (; !views.empty(); views.pop_back()) {
        _viewStackController.Restore(views.back().first, views.back().second);
        co_await NextFrame();
    }
    SetReady();
}

}  // namespace Tindra
