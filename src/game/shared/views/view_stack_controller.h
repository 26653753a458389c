// Puts screens on top of each other, and uncovers the one below when the top one closes.
#pragma once

#include "engine/tasks/task.h"
#include "game/shared/views/view_factory.h"

namespace Tindra {

class ViewStackController final {
public:
    // Lowest first. A screen goes into the highest that leaves visible what it asks for.
    struct Layers {
        Engine::Object& lower;
        Engine::Object& middle;
        Engine::Object& upper;
    };

    ViewStackController(ViewFactory& factory, Layers layers) : _factory(&factory), _layers(layers) {}

    // Requests that still wait for their delay count too.
    std::size_t StackSize() const { return _viewStack.size(); }
    // Those that have been shown and not yet popped, from the top down.
    std::vector<Engine::Handle<ViewBase>> GetViews() const;

    // A request for a view that is on show, or about to be, is dropped.
    void Push(ViewData data);
    void HideTopView();
    // False when no screen is open. Otherwise it also calls off those that still wait.
    bool CloseAll();
    // Builds the view and hands it its state; its saveable element then opens it.
    void Restore(const std::string& name, SavedState data);
    // Forgets every request without calling anyone, and takes no more.
    void Clear();

    Engine::Event<> OnAllViewsClosedEvent;
    // With the name of the screen that has become the top one.
    Engine::Event<const std::string&> OnViewOpenedEvent;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    struct Entry {
        ViewData data;
        Engine::Handle<ViewBase> view;
        Engine::Subscription closed;
        bool wasShown = false;
        bool isClosing = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    void ChooseLayer(ViewBase& view) const;
    std::vector<EntryPtr> ShownEntries() const;
    Engine::Task<> ShowAsync(EntryPtr entry, Engine::CancellationToken token);
    Engine::Task<> Pop(EntryPtr entry, Engine::Seconds delay);
    Engine::Task<> RestoreAsync(Engine::Handle<ViewBase> view, SavedState data,
                                Engine::CancellationToken token);

    ViewFactory* _factory;
    Layers _layers;
    std::vector<EntryPtr> _viewStack;
    Engine::CancellationTokenSource _cancellationTokenSource;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
