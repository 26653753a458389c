#include "ui/elements/ui_manager.h"

#include "engine/core/type_name.h"
#include "engine/log/logger.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "ui/elements/ui_extensions.h"

namespace Orvane {

using namespace Engine;

namespace {

const Logger cLog{"UIManager"};

std::string NotMade(std::string_view kind, std::type_index type) {
    return fmt::format("{0} with type {1} not found. Please create it first.", kind, TypeName(type));
}

template <class Elements>
UIElement* Find(const Elements& created, std::type_index type) {
    const auto found = created.find(type);
    return found == created.end() ? nullptr : found->second.Get();
}

template <class Owner, class Kind>
UIWidget* WidgetOf(const Owner* owner, std::string_view ownerKind, std::type_index ownerType,
                   const Kind& kind) {
    if (!owner) {
        cLog.Warn("{0}", NotMade(ownerKind, ownerType));
        return nullptr;
    }
    UIWidget* widget = kind.find(owner->Widgets());
    if (!widget) {
        cLog.Warn("{0} with type {1} doesn't contain widget {2}", ownerKind, TypeName(ownerType),
                  TypeName(kind.type));
    }
    return widget;
}

Camera& MainCamera() {
    return *Handle(Camera::Main());
}

}  // namespace

IUIManager::Result<UIElement> UIManager::ShowScreen(ShowRequest request) {
    if (!FindScreen(request.type)) {
        const auto made =
            co_await _factory.CreateScreenAsync(request.type, _uiRoot->GetObject(), request.token);
        Adopt(_createdScreens, request, *made);
    }
    const Handle screen = FindScreen(request.type);
    if (const Handle previous = _currentScreen) {
        co_await previous->Hide(request.token);
        OnScreenHidden.Raise(*previous);
    }
    _currentScreen = screen;
    if (request.initialize) request.initialize(*screen);
    co_await screen->ShowAsync(request.token);
    if (_currentScreen) OnScreenShown.Raise(*_currentScreen);
    co_return _currentScreen;
}

IUIManager::Result<UIElement> UIManager::HideScreen(std::type_index type, Token token) {
    if (IsCurrent(type)) {
        const Handle screen = _currentScreen;
        co_await screen->Hide(token);
        OnScreenHidden.Raise(*screen);
        // A show may have come in between.
        if (_currentScreen == screen && !screen->IsActive()) _currentScreen = nullptr;
    }
    co_return _currentScreen;
}

void UIManager::DestroyScreenOfType(std::type_index type) {
    if (!IsCurrent(type)) return;
    _currentScreen->GetObject().Destroy();
    OnScreenHidden.Raise(*_currentScreen);
    _createdScreens.erase(type);
    _currentScreen = nullptr;
}

IUIManager::Result<UIElement> UIManager::ShowPopup(ShowRequest request) {
    if (!FindPopup(request.type)) {
        const auto made =
            co_await _factory.CreatePopupAsync(request.type, _uiRoot->GetObject(), request.token);
        static_cast<UIPopup&>(*made).SetDependencies(*this);
        Adopt(_createdPopups, request, *made);
    }
    const Handle popup = FindPopup(request.type);
    request.initialize ? request.initialize(*popup) : popup->GetObject().SetAsLastSibling();
    if (!_activePopups.insert(request.type).second) {
        throw std::logic_error(fmt::format("Popup with type {0} is already shown", TypeName(request.type)));
    }
    co_await popup->ShowAsync(request.token);
    co_return popup;
}

Task<> UIManager::HidePopupAsync(std::type_index popupType, Token token) {
    UIPopup* popup = _activePopups.erase(popupType) > 0 ? FindPopup(popupType) : nullptr;
    return popup ? popup->Hide(token) : Task<>();
}

UIScreen* UIManager::FindScreen(std::type_index type) const {
    return static_cast<UIScreen*>(Find(_createdScreens, type));
}

UIPopup* UIManager::FindPopup(std::type_index type) const {
    return static_cast<UIPopup*>(Find(_createdPopups, type));
}

void UIManager::Adopt(Elements& created, const ShowRequest& request, UIElement& element) {
    Object& object = element.GetObject();
    if (Find(created, request.type)) {
        // An overlapping first show was quicker.
        object.SetActive(false);
        return object.Destroy();
    }
    const auto* authored = object.Find<SortableUIUnit>();
    const int sortOrder = request.sortOrder.value_or(authored ? authored->SortOrder : DefaultSortOrder);
    SetFullScreenAnchorPreset(object, &GetParent(sortOrder));
    // A new screen must not show while the one before it is still hiding.
    if (auto* canvas = object.Find<Canvas>()) canvas->SetEnabled(false);
    created[request.type] = element;
}

bool UIManager::IsCurrent(std::type_index screenType) const {
    return _currentScreen && _currentScreen.Get() == FindScreen(screenType);
}

IUIManager::Result<UIElement> UIManager::AddWidget(std::type_index screenType, WidgetKind kind, Token token) {
    const Handle screen = FindScreen(screenType);
    if (!screen) throw std::logic_error(NotMade("Screen", screenType));
    if (kind.find(screen->Widgets())) {
        throw std::logic_error(fmt::format("Screen with type {0} already contains widget {1}",
                                           TypeName(screenType), TypeName(kind.type)));
    }
    const auto widget =
        co_await _factory.CreateWidgetAsync(kind.type, screen->RuntimeWidgetsContainer(), token);
    screen->Widgets().RegisterWidget(static_cast<UIWidget&>(*widget));
    co_return widget;
}

void UIManager::RemoveWidget(std::type_index screenType, WidgetKind kind) {
    UIWidget* widget = WidgetOfScreen(screenType, kind);
    if (!widget) return;
    FindScreen(screenType)->Widgets().UnregisterWidget(*widget);
    _factory.ReleaseWidget(kind.type);
}

UIWidget* UIManager::WidgetOfScreen(std::type_index screenType, WidgetKind kind) const {
    return WidgetOf(FindScreen(screenType), "Screen", screenType, kind);
}

UIWidget* UIManager::WidgetOfPopup(std::type_index popupType, WidgetKind kind) const {
    return WidgetOf(FindPopup(popupType), "Popup", popupType, kind);
}

Vec2 UIManager::WorldPositionToNormalizedCanvasPosition(Vec2 world) const {
    return MainCamera().WorldToViewport(world);
}

Vec2 UIManager::WorldPositionToNormalizedCenteredCanvasPosition(Vec2 world) const {
    return (WorldPositionToNormalizedCanvasPosition(world) - 0.5f) * _uiRoot->Resolution();
}

Vec2 UIManager::NormalizedCanvasPositionToWorldPosition(Vec2 normalized) const {
    return MainCamera().ViewportToWorld(normalized);
}

Vec2 UIManager::NormalizedCanvasPositionToWorldPositionOnCanvas(Vec2 normalized) const {
    return normalized * Vec2(Screen::Current().Size());
}

Vec2 UIManager::NormalizedCenteredCanvasPositionToWorldPosition(Vec2 centered) const {
    return NormalizedCanvasPositionToWorldPosition(FromCentered(centered));
}

Vec2 UIManager::NormalizedCenteredCanvasPositionToWorldPositionOnCanvas(Vec2 centered) const {
    return NormalizedCanvasPositionToWorldPositionOnCanvas(FromCentered(centered));
}

Vec2 UIManager::WorldPositionToWorldPositionOnCanvas(Vec2 world) const {
    return NormalizedCanvasPositionToWorldPositionOnCanvas(WorldPositionToNormalizedCanvasPosition(world));
}

Vec2 UIManager::FromCentered(Vec2 centered) const {
    const Vec2 half = _uiRoot->Resolution() / 2.0f;
    return {InverseLerp(-half.x, half.x, centered.x), InverseLerp(-half.y, half.y, centered.y)};
}

}  // namespace Orvane
