/*
 * Sets the drag threshold anew on each update, so that a change of screen or between mouse and
 * touch is soon followed.
 */
#include "game/shared/ui_kit/physical_drag_threshold.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "platform/device.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr float cInchesDragThreshold = 0.05f;
constexpr float cLeastCredibleDpi = 10;
constexpr float cDefaultDpi = 100;
constexpr float cTouchThreshMultiplier = 4;

}  // namespace

void PhysicalDragThreshold::OnUpdate() {
    float dpi = Platform::Get<Platform::IDevice>().Screen().dpi;
    // A reading below 10, such as 0, is not believed.
    if (dpi < cLeastCredibleDpi) dpi = cDefaultDpi;
    if (Runtime::Current().Get<Input>().TouchCount() > 0) dpi *= cTouchThreshMultiplier;
    // Inches times dots per inch gives pixels: at 160 dpi, 8 for a mouse and 32 for a finger.
    Runtime::Current().Get<EventSystem>().SetDragThreshold(std::nearbyint(dpi * cInchesDragThreshold));
}

}  // namespace Tindra
