// The base of screens, popups and widgets: one sequence to show, and its mirror image to hide.
#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace Orvane {

class UIAnimation;

// Marks the elements that are the root of a tree of widgets.
class IUIElementRoot {
public:
    virtual ~IUIElementRoot() = default;
};

// Its animations, if it has any, are on the objects "Animations/Show" and "Animations/Hide" below it.
class UIElement : public Engine::Component {
public:
    // Each runs the started hook, the animation and the complete hook. It ends quietly without the last if
    // the token is cancelled during the animation, or if a later show or hide has begun.
    virtual Engine::Task<> ShowAsync(Engine::CancellationToken token = {});
    virtual Engine::Task<> Hide(Engine::CancellationToken token = {});

    Engine::Task<> WaitForShowAsync(Engine::CancellationToken token = {});
    Engine::Task<> WaitForCloseAsync(Engine::CancellationToken token = {});

    // From the start of a show to the start of the next hide.
    bool IsActive() const { return _isActive; }
    bool IsPlayingShowAnimation() const;
    bool IsPlayingHideAnimation() const;

    // Ahead of the started hooks.
    Engine::Event<> OnShown;
    Engine::Event<> OnHidden;

    // Raised by the four hooks, so an override calls the base first.
    Engine::Event<> OnShowStartedEvent;
    Engine::Event<> OnShowCompletedEvent;
    Engine::Event<> OnHideStartedEvent;
    Engine::Event<> OnHideCompletedEvent;

protected:
    virtual Engine::Task<> OnShowStartedAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnShowCompleteAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnHideStartedAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnHideCompleteAsync(Engine::CancellationToken token);

    // Counts the shows and hides begun, so that work of an earlier one can tell that it is out of date.
    unsigned Turn() const { return _turn; }

private:
    Engine::Task<> RunSequence(bool show, Engine::CancellationToken token);
    UIAnimation* AnimationFor(bool show) const;

    unsigned _turn = 0;
    bool _isActive = false;
};

// The object that an element's show or hide animation goes on, made if need be.
Engine::Object& ShowAnimationSlot(Engine::Object& element);
Engine::Object& HideAnimationSlot(Engine::Object& element);

}  // namespace Orvane
