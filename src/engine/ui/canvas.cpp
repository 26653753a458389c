#include "engine/ui/canvas.h"

#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_parts.h"
#include "engine/ui/canvas_raycaster.h"
#include "engine/ui/clip.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace Engine {
namespace {

Affine ScaleAbout(Vec2 center, float scale) {
    return {{scale, 0}, {0, scale}, center * (1 - scale)};
}

// `pressing` is the shrinking of the pressed controls above the object.
void Paint(DrawList& list, Object& object, const CanvasParts& parts, float opacity, Affine pressing) {
    if (parts.group) opacity *= parts.group->Alpha();
    if (parts.control) opacity *= parts.control->PaintOpacity();
    if (opacity <= 0) return;

    const Transform& transform = object.GetTransform();
    const Rect rect = transform.LocalRect();
    const Affine placed = transform.ToWorld();
    if (parts.control && parts.control->PaintScale() != 1) {
        pressing = pressing * ScaleAbout(placed(rect.Center()), parts.control->PaintScale());
    }
    const Affine toWindow = pressing * placed;

    list.SetOpacity(opacity);
    if (parts.graphic) parts.graphic->Paint(list, toWindow, rect);

    if (parts.clip) {
        if (!list.IsVisible(toWindow, rect)) return;
        list.PushClip(toWindow, rect, parts.clip->CornerRadius());
    }
    for (Object* child : object.Children()) {
        if (!child->IsActive()) continue;
        if (const CanvasParts inner(*child); !inner.isCutOff) Paint(list, *child, inner, opacity, pressing);
    }
    if (parts.clip) list.PopClip();
}

bool IsBelowDisabledCanvas(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const auto* canvas = above->Find<Canvas>(); canvas && !canvas->IsEnabled()) return true;
    }
    return false;
}

Canvas* CanvasAbove(const Object& object) {
    return object.Parent() ? object.Parent()->FindInParents<Canvas>() : nullptr;
}

}  // namespace

Canvas::Canvas(std::optional<int> sortOrder) : _overridesSorting(sortOrder.has_value()) {
    SetSpace(DrawSpace::Screen);
    SetSortOrder(sortOrder.value_or(0));
}

Canvas& Canvas::RootCanvas() {
    Canvas* above = CanvasAbove(GetObject());
    return above ? above->RootCanvas() : *this;
}

float Canvas::ScaleFactor() {
    return RootCanvas().GetTransform().Scale().x;
}

void Canvas::Draw(DrawList& list) {
    if (!DrawsItself()) return;
    const float opacity = list.Opacity();
    Paint(list, GetObject(), CanvasParts(GetObject()), GroupState::Of(GetObject().Parent()).alpha, {});
    list.SetOpacity(opacity);
}

void Canvas::OnCreate() {
    Runtime::Current().Get<CanvasRaycaster>();
}

bool Canvas::DrawsItself() const {
    return (_overridesSorting || !CanvasAbove(GetObject())) && !IsBelowDisabledCanvas(GetObject());
}

bool IsShownOnCanvas(const Object& object) {
    return object.IsActiveInHierarchy() && !IsBelowDisabledCanvas(object) &&
           GroupState::Of(&object).alpha > 0;
}

}  // namespace Engine
