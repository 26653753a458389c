/*
 * Queues the popup that belongs to a sheet type, and moves an open sheet by tween or by finger. A
 * drag stops the opening tween and sets the height directly; its release either starts the tween
 * again or hides the popup.
 */
#include "game/library/settings/bottom_sheet.h"

#include <algorithm>
#include <array>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/popup/popups.h"
#include "ui/canvas/ui_tindra_canvas_controller.h"

namespace Tindra {
namespace {

using namespace Engine;

// The sheet lags a little behind the finger.
constexpr float cDragResistance = 1.15f;
// Released above this share of its way, it opens again.
constexpr float cStaysOpenAbove = 1.0f / 3;
constexpr Seconds cOpenDuration = 0.5s;

}  // namespace

void BottomSheetController::OpenBottomSheet(BottomSheetType type) {
    constexpr std::array cPopupNames{cShading, cDarkMode, cClearCache};
    UITindraCanvasController::SyncRefResolutionWithPopupCanvas();
    // The enum's value is the index, so the names above must stay in the enum's order. A value
    // past the end opens nothing.
    const auto index = static_cast<std::size_t>(type);
    if (index >= cPopupNames.size()) return;
    if (Popup* popup = Popups::Current().Create(cPopupNames[index], true)) Popups::Current().Enqueue(*popup);
}

void BottomSheet::OpenSheet() {
    _opening.Stop();
    _opening = Tween::AnchoredPositionY(GetTransform(), _maxY, {cOpenDuration, Ease::InOutQuad});
}

void BottomSheet::CloseSheet() {
    _popup.Hide();
}

void BottomSheet::OnDrag(const PointerEvent& event) {
    _opening.Stop();
    Transform& sheet = GetTransform();
    const Transform& room = GetObject().Parent()->GetTransform();
    // Turns the pointer's world height above the parent's lower edge into the parent's own units:
    // halfway up a parent 800 high gives 400.
    const float pointerY =
        (event.position.y - room.WorldRect().At({0, 0}).y) / room.WorldRect().Size().y * room.Size().y;
    // For a sheet 122 high, a pointer at 237 gives (237 - 122) / 1.15 = 100.
    const float y = (pointerY - sheet.Size().y) / cDragResistance;
    sheet.SetAnchoredPosition({sheet.AnchoredPosition().x, std::clamp(y, -_maxY, _maxY)});
}

void BottomSheet::OnEndDrag(const PointerEvent&) {
    // With `maxY` at 122 the limit is about 40.7: released at 50 the sheet reopens, at 40 it
    // closes.
    GetTransform().AnchoredPosition().y > _maxY* cStaysOpenAbove ? OpenSheet() : CloseSheet();
}

}  // namespace Tindra
