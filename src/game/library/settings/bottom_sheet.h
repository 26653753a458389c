// The popups that slide up from the bottom of the settings, and can be dragged away.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Popup;
}

namespace Tindra {

enum class BottomSheetType { Shading = 0, DarkMode = 1, Cache = 2 };

namespace BottomSheetController {

constexpr const char* cShading = "BottomSheetShading";
constexpr const char* cDarkMode = "BottomSheetDarkMode";
constexpr const char* cClearCache = "BottomSheetClearCache";

void OpenBottomSheet(BottomSheetType type);

}  // namespace BottomSheetController

// Its rectangle is the sheet's upper half, anchored by its lower edge to the bottom of its parent: the sheet
// is open at `maxY` and out of sight at `-maxY`.
class BottomSheet final : public Engine::Component,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    BottomSheet(Engine::Popup& popup, float maxY) : _popup(popup), _maxY(maxY) {}

    void OpenSheet();
    void CloseSheet();

    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    Engine::Popup& _popup;
    float _maxY;
    Engine::Tween _opening;
};

Engine::Object& BuildShadingSheet(Engine::Object& parent);
Engine::Object& BuildDarkModeSheet(Engine::Object& parent);
Engine::Object& BuildClearCacheSheet(Engine::Object& parent);

}  // namespace Tindra
