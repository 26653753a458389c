// The typed operations of `IUIManager`, over its untyped ones. Include ui_manager_interface.h, not this.
#pragma once

#include "engine/tasks/waits.h"
#include "ui/elements/ui_manager_interface.h"

namespace Orvane {

// The null initializer marks a show without data, so Initialize isn't called through this path.
template <class TScreen>
IUIManager::Result<TScreen> IUIManager::ShowScreenAsync(Token token, SortOrder sortOrder) {
    return As<TScreen>(ShowScreen({typeid(TScreen), token, sortOrder, nullptr}));
}

// The data is moved into the request's initializer, since the untyped ShowScreen can't know its
// type.
template <class TScreen>
IUIManager::Result<TScreen> IUIManager::ShowScreenAsync(typename TScreen::Data data, Token token,
                                                        SortOrder sortOrder) {
    return As<TScreen>(ShowScreen(WithData<TScreen>(std::move(data), token, sortOrder)));
}

// The untyped result may be a screen of another type, in which case the cast in As gives null.
template <class TScreen>
IUIManager::Result<TScreen> IUIManager::HideScreenAsync(Token token) {
    return As<TScreen>(HideScreen(typeid(TScreen), token));
}

template <class TScreen>
void IUIManager::DestroyScreen() {
    DestroyScreenOfType(typeid(TScreen));
}

template <class TPopup>
IUIManager::Result<TPopup> IUIManager::ShowPopupAsync(Token token, SortOrder sortOrder) {
    return As<TPopup>(ShowPopup({typeid(TPopup), token, sortOrder, nullptr}));
}

template <class TPopup>
IUIManager::Result<TPopup> IUIManager::ShowPopupAsync(typename TPopup::Data data, Token token,
                                                      SortOrder sortOrder) {
    return As<TPopup>(ShowPopup(WithData<TPopup>(std::move(data), token, sortOrder)));
}

// The key is exactly TPopup, so naming a base class doesn't reach a popup of a derived type.
template <class TPopup>
Engine::Task<> IUIManager::HidePopupAsync(Token token) {
    return HidePopupAsync(typeid(TPopup), token);
}

template <class TWidget>
IUIManager::Result<TWidget> IUIManager::AddWidgetToScreen(std::type_index screenType, Token token) {
    return As<TWidget>(AddWidget(screenType, KindOf<TWidget>(), token));
}

// The work belongs to the manager's task scope: the caller gets nothing to await, and learns of
// the widget only through the callback.
template <class TWidget>
void IUIManager::AddWidgetToScreen(std::type_index screenType, std::function<void(TWidget&)> callback,
                                   Token token) {
    Tasks().Start(AddWidgetOnceMade<TWidget>(screenType, std::move(callback), token));
}

template <class TWidget>
void IUIManager::RemoveWidgetFromScreen(std::type_index screenType) {
    RemoveWidget(screenType, KindOf<TWidget>());
}

template <class TWidget>
TWidget* IUIManager::GetWidgetFromScreen(std::type_index screenType) {
    // The unchecked cast relies on the untyped call returning what the kind's find function found,
    // which is a TWidget or null.
    return static_cast<TWidget*>(WidgetOfScreen(screenType, KindOf<TWidget>()));
}

template <class TWidget>
TWidget* IUIManager::GetWidgetFromPopup(std::type_index popupType) {
    return static_cast<TWidget*>(WidgetOfPopup(popupType, KindOf<TWidget>()));
}

// The callback is taken by value so that it lives in the coroutine across the wait. The screen is
// looked up afresh afterwards instead of being carried over from the predicate.
template <class T>
Engine::Task<> IUIManager::WaitForScreenToShow(std::function<void(T&)> callback, Token token) {
    co_await Engine::WaitUntil([this] { return TryGetScreen<T>() != nullptr; }, token);
    callback(*TryGetScreen<T>());
}

template <class T>
T* IUIManager::TryGetScreen() const {
    return static_cast<T*>(FindScreen(typeid(T)));
}

template <class T>
T* IUIManager::TryGetPopup() const {
    return static_cast<T*>(FindPopup(typeid(T)));
}

// Awaits the untyped task and narrows its element. The dynamic cast gives null both for an empty
// handle and for an element that isn't a T, so callers have to be ready for an empty result.
template <class T>
IUIManager::Result<T> IUIManager::As(Result<UIElement> task) {
    const Engine::Handle<UIElement> element = co_await task;
    co_return dynamic_cast<T*>(element.Get());
}

// The closure owns the data, and each call hands Initialize a copy of it. The data type must
// therefore be copyable, which std::function asks of its target as well.
template <class T>
IUIManager::ShowRequest IUIManager::WithData(typename T::Data data, Token token, SortOrder sortOrder) {
    return {typeid(T), token, sortOrder,
            [data = std::move(data)](UIElement& element) { static_cast<T&>(element).Initialize(data); }};
}

// Carries a widget type through virtual methods, which can't be templates. The lambda captures
// nothing and so converts to the plain function pointer. FindWidget matches by dynamic cast, so a
// widget derived from TWidget is found too, while the type field names TWidget exactly.
template <class TWidget>
IUIManager::WidgetKind IUIManager::KindOf() {
    return {typeid(TWidget),
            [](const WidgetsContainer& widgets) -> UIWidget* { return widgets.FindWidget<TWidget>(); }};
}

// Waits first because adding to a screen that isn't made yet fails. The same token covers the wait
// and the adding.
template <class TWidget>
Engine::Task<> IUIManager::AddWidgetOnceMade(std::type_index screenType,
                                             std::function<void(TWidget&)> callback, Token token) {
    co_await Engine::WaitUntil([this, screenType] { return FindScreen(screenType) != nullptr; }, token);
    const Engine::Handle<TWidget> widget = co_await AddWidgetToScreen<TWidget>(screenType, token);
    callback(*widget);
}

}  // namespace Orvane
