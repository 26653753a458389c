// The UI manager of one dependency scope, over its root and its factory.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "ui/elements/ui_factory.h"
#include "ui/elements/ui_manager_interface.h"
#include "ui/elements/ui_root.h"

namespace Orvane {

// Splits its state by question: the two maps answer what has been made, the set answers which
// popups are active, and one handle answers which screen is current. An element can be in a map
// without being shown.
class UIManager final : public IUIManager {
public:
    // Layers are keyed by number, so an element that gets this fallback shares its layer with one
    // that asks for 1000 outright.
    static constexpr int DefaultSortOrder = 1000;

    // The factory is held by plain reference, so it must outlive the manager.
    UIManager(UIRoot& uiRoot, IUIFactory& factory) : _uiRoot(uiRoot), _factory(factory) {}

    UIScreen* CurrentScreen() const override { return _currentScreen.Get(); }
    // Counts the active set and not the map of created popups, so a popup that was made and then
    // hidden isn't included.
    int OpenedPopupsCount() const override { return static_cast<int>(_activePopups.size()); }

    using IUIManager::HidePopupAsync;
    // Declaring this override would hide the base's template of the same name; the
    // using-declaration above keeps HidePopupAsync<TPopup>() callable on a UIManager.
    Engine::Task<> HidePopupAsync(std::type_index popupType, Token token) override;

    Engine::Vec2 WorldPositionToNormalizedCanvasPosition(Engine::Vec2 world) const override;
    Engine::Vec2 WorldPositionToNormalizedCenteredCanvasPosition(Engine::Vec2 world) const override;
    Engine::Vec2 NormalizedCanvasPositionToWorldPosition(Engine::Vec2 normalized) const override;
    Engine::Vec2 NormalizedCanvasPositionToWorldPositionOnCanvas(Engine::Vec2 normalized) const override;
    Engine::Vec2 NormalizedCenteredCanvasPositionToWorldPosition(Engine::Vec2 centered) const override;
    Engine::Vec2 NormalizedCenteredCanvasPositionToWorldPositionOnCanvas(
        Engine::Vec2 centered) const override;
    Engine::Vec2 WorldPositionToWorldPositionOnCanvas(Engine::Vec2 world) const override;

    Engine::Task<> FadeInRoot(Token token) override { return _uiRoot->FadeInAsync(token); }
    Engine::Task<> FadeOutRoot(Token token) override { return _uiRoot->FadeOutAsync(token); }
    void ForceFadeRoot() override { _uiRoot->ForceFade(); }
    void ForceUnFadeRoot() override { _uiRoot->ForceUnFade(); }
    // Asking for a layer makes it if the root has none for that order, so this is more than a
    // lookup.
    Engine::Object& GetParent(int sortOrder) override { return _uiRoot->GetParent(sortOrder); }

    Engine::TaskScope& Tasks() override { return _tasks; }

private:
    using Elements = std::unordered_map<std::type_index, Engine::Handle<UIElement>>;

    // These overrides are private because callers reach them through the base's typed templates,
    // which supply the type and cast the result back.
    Result<UIElement> ShowScreen(ShowRequest request) override;
    Result<UIElement> HideScreen(std::type_index type, Token token) override;
    void DestroyScreenOfType(std::type_index type) override;
    Result<UIElement> ShowPopup(ShowRequest request) override;
    UIScreen* FindScreen(std::type_index type) const override;
    UIPopup* FindPopup(std::type_index type) const override;
    Result<UIElement> AddWidget(std::type_index screenType, WidgetKind kind, Token token) override;
    void RemoveWidget(std::type_index screenType, WidgetKind kind) override;
    UIWidget* WidgetOfScreen(std::type_index screenType, WidgetKind kind) const override;
    UIWidget* WidgetOfPopup(std::type_index popupType, WidgetKind kind) const override;

    void Adopt(Elements& created, const ShowRequest& request, UIElement& element);
    bool IsCurrent(std::type_index screenType) const;
    Engine::Vec2 FromCentered(Engine::Vec2 centered) const;

    Engine::Handle<UIRoot> _uiRoot;
    IUIFactory& _factory;
    Elements _createdScreens;
    Elements _createdPopups;
    std::unordered_set<std::type_index> _activePopups;
    Engine::Handle<UIScreen> _currentScreen;
    // Declared last and so destroyed first, while the maps and handles above still exist.
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
