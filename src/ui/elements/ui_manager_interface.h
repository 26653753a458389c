// Shows and hides a scope's screens and popups by type. Each type has one instance, made on first use.
#pragma once

#include <optional>
#include <typeindex>

#include "ui/elements/ui_popup.h"
#include "ui/elements/ui_screen.h"

namespace Orvane {

// The members that take a type as a template argument are defined in ui_manager_templates.h.
class IUIManager : public Engine::Tracked {
public:
    using Token = Engine::CancellationToken;
    // Counts only when the element is made. Without one it is its `SortableUIUnit`'s, or else 1000.
    using SortOrder = std::optional<int>;
    template <class T>
    using Result = Engine::Task<Engine::Handle<T>>;

    Engine::Event<UIScreen&> OnScreenShown;
    Engine::Event<UIScreen&> OnScreenHidden;

    virtual UIScreen* CurrentScreen() const = 0;
    // From the start of a show until the hide is asked for.
    virtual int OpenedPopupsCount() const = 0;

    // These first hide the current screen, even if it is the same.
    template <class TScreen>
    Result<TScreen> ShowScreenAsync(Token token = {}, SortOrder sortOrder = {});
    template <class TScreen>
    Result<TScreen> ShowScreenAsync(typename TScreen::Data data, Token token, SortOrder sortOrder = {});
    // These two act only if the current screen is exactly a TScreen. The result is the screen then current.
    template <class TScreen>
    Result<TScreen> HideScreenAsync(Token token = {});
    template <class TScreen>
    void DestroyScreen();

    // These fail for a popup that is active. Only the first brings it to the front of its layer.
    template <class TPopup>
    Result<TPopup> ShowPopupAsync(Token token = {}, SortOrder sortOrder = {});
    template <class TPopup>
    Result<TPopup> ShowPopupAsync(typename TPopup::Data data, Token token, SortOrder sortOrder = {});
    virtual Engine::Task<> HidePopupAsync(std::type_index popupType, Token token) = 0;
    template <class TPopup>
    Engine::Task<> HidePopupAsync(Token token = {});

    // Fails if the screen has not been made, or has such a widget.
    template <class TWidget>
    Result<TWidget> AddWidgetToScreen(std::type_index screenType, Token token = {});
    // Waits for the screen to be made.
    template <class TWidget>
    void AddWidgetToScreen(std::type_index screenType, std::function<void(TWidget&)> callback, Token token);
    // These three warn when there is no such element or widget.
    template <class TWidget>
    void RemoveWidgetFromScreen(std::type_index screenType);
    template <class TWidget>
    TWidget* GetWidgetFromScreen(std::type_index screenType);
    template <class TWidget>
    TWidget* GetWidgetFromPopup(std::type_index popupType);

    // These go by whether the element has been made, not by whether it is shown.
    template <class T>
    Engine::Task<> WaitForScreenToShow(std::function<void(T&)> callback, Token token = {});
    template <class T>
    T* TryGetScreen() const;
    template <class T>
    T* TryGetPopup() const;

    // A normalized position runs from (0, 0) to (1, 1) over the view, and a centred one over the reference
    // resolution around (0, 0). The world is the main camera's; positions on the canvas are window pixels.
    virtual Engine::Vec2 WorldPositionToNormalizedCanvasPosition(Engine::Vec2 world) const = 0;
    virtual Engine::Vec2 WorldPositionToNormalizedCenteredCanvasPosition(Engine::Vec2 world) const = 0;
    virtual Engine::Vec2 NormalizedCanvasPositionToWorldPosition(Engine::Vec2 normalized) const = 0;
    virtual Engine::Vec2 NormalizedCanvasPositionToWorldPositionOnCanvas(Engine::Vec2 normalized) const = 0;
    virtual Engine::Vec2 NormalizedCenteredCanvasPositionToWorldPosition(Engine::Vec2 centered) const = 0;
    virtual Engine::Vec2 NormalizedCenteredCanvasPositionToWorldPositionOnCanvas(
        Engine::Vec2 centered) const = 0;
    virtual Engine::Vec2 WorldPositionToWorldPositionOnCanvas(Engine::Vec2 world) const = 0;

    virtual Engine::Task<> FadeInRoot(Token token) = 0;
    virtual Engine::Task<> FadeOutRoot(Token token) = 0;
    virtual void ForceFadeRoot() = 0;
    virtual void ForceUnFadeRoot() = 0;
    virtual Engine::Object& GetParent(int sortOrder) = 0;

    virtual Engine::TaskScope& Tasks() = 0;

protected:
    struct ShowRequest {
        std::type_index type;
        Token token;
        SortOrder sortOrder;
        // Empty for a show without data.
        std::function<void(UIElement&)> initialize;
    };

    struct WidgetKind {
        std::type_index type;
        UIWidget* (*find)(const WidgetsContainer&);
    };

    virtual Result<UIElement> ShowScreen(ShowRequest request) = 0;
    virtual Result<UIElement> HideScreen(std::type_index type, Token token) = 0;
    virtual void DestroyScreenOfType(std::type_index type) = 0;
    virtual Result<UIElement> ShowPopup(ShowRequest request) = 0;
    virtual UIScreen* FindScreen(std::type_index type) const = 0;
    virtual UIPopup* FindPopup(std::type_index type) const = 0;
    virtual Result<UIElement> AddWidget(std::type_index screenType, WidgetKind kind, Token token) = 0;
    virtual void RemoveWidget(std::type_index screenType, WidgetKind kind) = 0;
    virtual UIWidget* WidgetOfScreen(std::type_index screenType, WidgetKind kind) const = 0;
    virtual UIWidget* WidgetOfPopup(std::type_index popupType, WidgetKind kind) const = 0;

private:
    template <class T>
    Result<T> As(Result<UIElement> task);
    template <class T>
    static ShowRequest WithData(typename T::Data data, Token token, SortOrder sortOrder);
    template <class TWidget>
    static WidgetKind KindOf();
    template <class TWidget>
    Engine::Task<> AddWidgetOnceMade(std::type_index screenType, std::function<void(TWidget&)> callback,
                                     Token token);
};

}  // namespace Orvane

#include "ui/elements/ui_manager_templates.h"
