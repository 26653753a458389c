/*
 * Paints a tree of objects into a draw list, each object before its children, so that later
 * siblings land on top. Draw starts at the canvas's own object, and Paint recurses from there with
 * a copy of the effects, so what one branch gathers does not reach its siblings. The content of a
 * scroll view takes a detour through PaintLayer, which wraps the same Paint in a layer.
 */
#include "engine/ui/canvas.h"

#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_parts.h"
#include "engine/ui/canvas_raycaster.h"
#include "engine/ui/clip.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/selectable.h"

namespace Engine {
namespace {

// Maps p to p * scale + center * (1 - scale), which leaves the centre where it is: at 100 with a
// scale of 0.9, 90 + 10 = 100.
Affine ScaleAbout(Vec2 center, float scale) {
    return {{scale, 0}, {0, scale}, center * (1 - scale)};
}

// What the groups and the controls above an object do to it.
struct Effects {
    float opacity = 1;
    float controlOpacity = 1;
    Affine pressing;
};

// White words would vanish on a paled button if they paled as much as it does.
float OpacityOf(const Graphic& graphic, const Effects& effects) {
    constexpr float cWhiteInkKept = 0.75f;
    // At a control opacity of 0.4, white ink gets Lerp(0.4, 1, 0.75) = 0.85 and all else stays at
    // 0.4. Images are left out, so a white button face pales in full.
    const bool isWhiteInk = effects.controlOpacity < 1 && graphic.GetColor() == Theme::cOnColor &&
                            !dynamic_cast<const Image*>(&graphic);
    return effects.opacity * Lerp(effects.controlOpacity, 1.0f, isWhiteInk ? cWhiteInkKept : 0);
}

void PaintLayer(DrawList& list, Object& content, const CanvasParts& parts, Effects effects, bool isMoving);

void Paint(DrawList& list, Object& object, const CanvasParts& parts, Effects effects) {
    if (parts.group) effects.opacity *= parts.group->Alpha();
    // Group alphas lie between 0 and 1 and multiply down the tree, so nothing below could show
    // again and the whole branch can be skipped.
    if (effects.opacity <= 0) return;

    const Transform& transform = object.GetTransform();
    const Rect rect = transform.LocalRect();
    if (parts.control) {
        const Vec2 center = transform.TransformPoint(rect.Center());
        // The centre is taken before any pressing, so this scale must apply first and the one
        // inherited from the controls above after it. The order of the factors does that.
        effects.pressing = effects.pressing * ScaleAbout(center, parts.control->PaintScale());
        effects.controlOpacity *= parts.control->PaintOpacity();
    }
    const Affine toWindow = effects.pressing * transform.ToWorld();

    if (parts.graphic) {
        list.SetOpacity(OpacityOf(*parts.graphic, effects));
        parts.graphic->Paint(list, toWindow, rect);
    }
    if (parts.clip) {
        // Leaving here is balanced, as no clip has been pushed yet. The children can go too, since
        // the clip would cut them away.
        if (!list.IsVisible(toWindow, rect)) return;
        list.PushClip(toWindow, rect, parts.clip->CornerRadius());
    }
    for (Object* child : object.Children()) {
        if (!child->IsActive()) continue;
        const CanvasParts inner(*child);
        // A canvas that overrides the sorting draws itself through Draw, so painting it here as
        // well would show it twice.
        if (inner.isCutOff) continue;
        if (parts.scroll && &child->GetTransform() == &parts.scroll->Content()) {
            PaintLayer(list, *child, inner, effects, parts.scroll->IsMoving());
        } else {
            Paint(list, *child, inner, effects);
        }
    }
    if (parts.clip) list.PopClip();
}

// Moving content keeps to whole pixels, so that the renderer can reuse what it drew of it and text stays
// sharp. At rest it lies where it is.
void PaintLayer(DrawList& list, Object& content, const CanvasParts& parts, Effects effects, bool isMoving) {
    if (isMoving) {
        const Vec2 origin = (effects.pressing * content.GetTransform().ToWorld()).origin;
        // An origin at 10.3 rounds to 10 and shifts the content by -0.3. The shift stands in front
        // so that it applies last, in window pixels, and it reaches the children through the
        // effects.
        effects.pressing = Affine{{1, 0}, {0, 1}, glm::round(origin) - origin} * effects.pressing;
    }
    list.BeginLayer(reinterpret_cast<std::uintptr_t>(&content),
                    effects.pressing * content.GetTransform().ToWorld(), isMoving);
    Paint(list, content, parts, effects);
    list.EndLayer();
}

// The walk begins at the object itself, so a disabled canvas also counts as below one.
bool IsBelowDisabledCanvas(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const auto* canvas = above->Find<Canvas>(); canvas && !canvas->IsEnabled()) return true;
    }
    return false;
}

// Starting at the parent leaves out a canvas on the object itself, so RootCanvas climbs one canvas
// at a time and ends at the outermost.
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

void Canvas::Draw(DrawList& list) {
    if (!DrawsItself()) return;
    const float opacity = list.Opacity();
    // The state is read from the parent because Paint multiplies in this object's own group.
    // Reading it from the object would count that alpha twice, turning 0.5 into 0.25.
    Paint(list, GetObject(), CanvasParts(GetObject()),
          {.opacity = GroupState::Of(GetObject().Parent()).alpha});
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
