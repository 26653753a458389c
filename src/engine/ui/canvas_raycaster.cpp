/*
 * Answers which object lies on top at a window point. The constructor registers Raycast with the
 * event system. Raycast goes through the screen's drawables from the last drawn to the first, runs
 * a HitTest on each canvas that draws itself, and stops at the first hit. Visit follows the
 * painting order and lets later hits replace earlier ones, so the one that remains is the topmost.
 */
#include "engine/ui/canvas_raycaster.h"

#include "engine/input/event_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_parts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace Engine {
namespace {

// Finds the object that is drawn last at a point.
class HitTest {
public:
    explicit HitTest(Vec2 point) : _point(point) {}

    void Visit(Object& object, const CanvasParts& parts, bool insideControl) {
        // This drops the whole branch, so a group further down cannot turn blocking on again.
        if (parts.group && !parts.group->BlocksRaycasts()) return;

        const Transform& transform = object.GetTransform();
        const Affine placed = transform.ToWorld();
        // A flat transform, such as one with a scale of 0, has no inverse and covers no area.
        if (IsFlat(placed)) return;
        const Vec2 local = placed.Inverse()(_point);
        const Rect rect = transform.LocalRect();
        insideControl = insideControl || parts.control;

        // A control is hit anywhere in its rectangle, whatever its graphic would answer; other
        // objects depend on their graphic.
        if (parts.control ? rect.Contains(local) : parts.graphic && parts.graphic->IsHit(local, rect)) {
            _top = &object;
            _topIsInsideControl = insideControl;
        } else if (parts.control && TapArea(rect).Contains(local) && !IsOnNeighbourOf(object)) {
            _top = &object;
            // A hit in the margin counts as outside, so the margin of a control visited later may
            // still take the point.
            _topIsInsideControl = false;
        }

        // This comes after the object's own test, because a clip confines only the children.
        if (parts.clip && !rect.Contains(local)) return;
        for (Object* child : object.Children()) {
            if (!child->IsActive()) continue;
            if (const CanvasParts inner(*child); !inner.isCutOff) Visit(*child, inner, insideControl);
        }
    }

    Object* Top() const { return _top; }

private:
    static bool IsFlat(const Affine& affine) {
        return affine.xAxis.x * affine.yAxis.y == affine.xAxis.y * affine.yAxis.x;
    }

    static Rect TapArea(const Rect& rect) {
        // Each axis grows separately about the centre: if the least size were 40, a control of 20
        // by 60 would get an area of 40 by 60.
        return Rect::FromCenter(rect.Center(), glm::max(rect.Size(), Vec2(Theme::cMinTapSize)));
    }

    // The margin of a small control must not take taps that land squarely on the control beside it.
    bool IsOnNeighbourOf(const Object& object) const {
        // Only a hit inside a control is sure to have a control at or above it, which the search
        // in the next step relies on.
        if (!_topIsInsideControl) return false;
        return _top->FindInParents<Selectable>()->GetObject().Parent() == object.Parent();
    }

    Vec2 _point;
    Object* _top = nullptr;
    bool _topIsInsideControl = false;
};

void Raycast(Vec2 point, std::vector<RaycastHit>& hits) {
    auto drawables = Renderer::Current().SortedDrawables(DrawSpace::Screen);
    std::ranges::reverse(drawables);
    for (Drawable* drawable : drawables) {
        const auto* canvas = dynamic_cast<Canvas*>(drawable);
        if (!canvas || !canvas->DrawsItself()) continue;
        Object& root = canvas->GetObject();
        // Visit sees groups from the root object down, so those above a nested canvas have to be
        // checked here.
        if (!GroupState::Of(&root).blocksRaycasts) continue;

        HitTest test(point);
        test.Visit(root, CanvasParts(root), false);
        if (!test.Top()) continue;
        hits.push_back({.object = test.Top(), .sortOrder = canvas->SortOrder(), .worldPosition = point});
        return;
    }
}

}  // namespace

CanvasRaycaster::CanvasRaycaster()
    : _raycaster(Runtime::Current().Get<EventSystem>().AddRaycaster(Raycast)) {}

}  // namespace Engine
