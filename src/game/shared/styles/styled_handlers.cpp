/*
 * Each handler looks up the colour of its group and sets it on the matching component of its own
 * object. Nothing is painted at creation: that waits for `ApplyStyle`, called directly or through
 * `SetColorGroup`.
 */
#include "game/shared/styles/styled_handlers.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Tindra {

void BaseStyledHandler::SetColorGroup(StyledColorGroup colorGroup) {
    _colorGroup = colorGroup;
    // Without the flag, the new group is just remembered until `ApplyStyle` is called.
    if (_autoUpdate) ApplyStyle();
}

void StyledCamera::ApplyStyle() {
    GetObject().Get<Engine::Camera>().SetBackground(UIStyle::ColorForGroup(ColorGroup()));
}

void StyledFont::ApplyStyle() {
    GetObject().Get<Engine::Text>().SetColor(UIStyle::ColorForGroup(ColorGroup()));
}

void StyledProceduralImage::ApplyStyle() {
    GetObject().Get<Engine::Image>().SetColor(UIStyle::ColorForGroup(ColorGroup()));
}

}  // namespace Tindra
