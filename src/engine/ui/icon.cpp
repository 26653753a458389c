/*
 * Checks an icon's name when it is set and draws by that name when painted. An unknown name is
 * logged but still stored, so the error appears once per setting and not on every paint.
 */
#include "engine/ui/icon.h"

#include "engine/log/logger.h"
#include "engine/text/icons.h"

namespace Engine {
namespace {

const Logger cLog{"Icon"};

}  // namespace

Icon::Icon(std::string name, const Color& color) : Graphic(color, false) {
    SetIcon(std::move(name));
}

void Icon::SetIcon(std::string name) {
    if (!name.empty() && !HasIcon(name)) cLog.Error("The icon font has no \"{0}\"", name);
    _icon = std::move(name);
}

void Icon::Paint(DrawList& list, const Affine& toWindow, const Rect& rect) {
    DrawIcon(list, toWindow, rect, _icon, GetColor());
}

}  // namespace Engine
