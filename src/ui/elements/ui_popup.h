// An element over the screen, which takes input only between its show and its hide and can close itself.
#pragma once

#include "engine/core/seconds.h"
#include "engine/scene/object.h"
#include "ui/elements/ui_button.h"
#include "ui/elements/ui_widget.h"

namespace Orvane {

class IUIManager;

struct UIPopupSettings {
    Engine::Handle<UIButton> closeButton;
    // On the first release of the pointer, from the frame in which the show starts.
    bool autoHideOnTapAnywhere = false;
    bool enableAutoHide = false;
    Engine::Seconds autoHideDelay{3};
};

// Its object also carries a `Canvas` and a `CanvasGroup`, and may carry a `WidgetsContainer`.
class UIPopup : public UIElement, public IUIElementRoot {
public:
    explicit UIPopup(UIPopupSettings settings = {});

    void SetDependencies(IUIManager& uiManager);

    // Has the manager hide it, if it is active.
    void Close();

    WidgetsContainer& Widgets() const { return GetObject().Get<WidgetsContainer>(); }

    template <class T>
    T* FindWidget() const {
        return Widgets().FindWidget<T>();
    }

protected:
    Engine::Task<> OnShowStartedAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnShowCompleteAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnHideStartedAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnHideCompleteAsync(Engine::CancellationToken token) override;

    Engine::Task<> HideIfTapAnywhereAsync(Engine::CancellationToken token);

    // Throws for a popup that no manager made.
    IUIManager& GetUIManager() const { return *_uiManager; }

private:
    Engine::Task<> HideAfterDelayAsync(Engine::CancellationToken token);

    UIPopupSettings _settings;
    Engine::Handle<IUIManager> _uiManager;
};

template <class T>
class UIPopupT : public UIPopup {
public:
    using Data = T;
    using UIPopup::UIPopup;

    // Called before every show that carries data.
    virtual void Initialize(T data) = 0;
};

}  // namespace Orvane
