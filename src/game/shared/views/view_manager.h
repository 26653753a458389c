// The scene's one way to show its views: popups through a queue, screens on a stack.
#pragma once

#include "game/shared/views/view_queue_controller.h"
#include "game/shared/views/view_stack_controller.h"

namespace Tindra {

// The back key closes the top screen, unless a popup is in the way.
class ViewManager final : public MetaElementState {
public:
    struct Refs {
        Engine::Object& queueParent;
        Engine::Object& lowerStackParent;
        Engine::Object& middleStackParent;
        Engine::Object& upperStackParent;
    };

    // Null in a scene without views.
    static ViewManager* Instance();

    explicit ViewManager(Refs refs);

    void QueueView(ViewData data) { _viewQueueController.Enqueue(std::move(data)); }
    void StackView(ViewData data) { _viewStackController.Push(std::move(data)); }
    void StackView(const std::string& viewName) { StackView({.viewName = viewName}); }
    // False when no screen was open.
    bool CloseAllStackedViews() { return _viewStackController.CloseAll(); }

    // Null before the view was first shown.
    ViewBase* FindView(const std::string& name) const { return _factory.Find(name); }

    // Before the scene is left. From then on it shows nothing and calls nobody.
    void Clear();

    // With the name of the queued popup that has closed.
    const Engine::Event<const std::string&>& OnViewClosedEvent() const {
        return _viewQueueController.OnViewClosedEvent;
    }
    // With the name of the screen that has become the top one.
    const Engine::Event<const std::string&>& OnViewOpenedEvent() const {
        return _viewStackController.OnViewOpenedEvent;
    }
    // The last screen has closed, and no popup is queued.
    const Engine::Event<>& OnAllViewsClosedEvent() const { return _onAllViewsClosed; }

    // The open screens that carry a saveable element, each with its own state.
    SavedState Save(const std::string& openedMatchId, int x, int y) override;
    void Load(const SavedState& data) override;
    void SetDefault() override { SetReady(); }

private:
    using SavedViews = std::vector<std::pair<std::string, SavedState>>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { Clear(); }
    void OnStructureCleared();
    Engine::Task<> RestoreAsync(SavedViews views);

    ViewFactory _factory;
    ViewQueueController _viewQueueController;
    ViewStackController _viewStackController;
    Engine::Event<> _onAllViewsClosed;
    Engine::Subscription _stackEmptied;
};

}  // namespace Tindra
