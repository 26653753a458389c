/*
 * Walks the scene tree from the stage's root, parents before children, and lists the objects that
 * show inside a clip rectangle handed down from the screen. LookFor filters that list by name or
 * path, and IsUncovered asks the event system what lies at an entry's middle.
 */
#include "drive/sight.h"

#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/text.h"

namespace Tindra::Drive {
namespace {

using namespace Engine;

// Under a screen-space root canvas the rectangle is in pixels already; others go through the main
// camera, if there is one.
Rect AreaOf(const Object& object) {
    const Rect rect = object.GetTransform().WorldRect();
    auto* canvas = object.FindInParents<Canvas>();
    const Camera* camera = Camera::Main();
    if (!camera || (canvas && canvas->RootCanvas().GetSpace() == DrawSpace::Screen)) return rect;
    return {camera->WorldToScreen(rect.min), camera->WorldToScreen(rect.max)};
}

void Look(Object& object, int depth, Rect clip, std::vector<SeenObject>& seen) {
    // Ends the whole branch, whereas the children of an object merely out of view are still
    // visited, since they may reach beyond it.
    if (!object.IsActive() || object.IsDestroying()) return;
    if (const auto* canvas = object.Find<Canvas>(); canvas && canvas->OverridesSorting())
        clip = Screen::Current().Area();

    const Rect whole = AreaOf(object);
    const Rect area = whole.Intersection(clip);
    // A world object is only a point, but a rectangle must show more than its edge.
    const bool isInView = whole.IsEmpty() ? clip.Contains(whole.Center()) : !area.IsEmpty();
    if (isInView && (!object.FindInParents<Canvas>() || IsShownOnCanvas(object))) {
        const auto* text = object.Find<Text>();
        seen.push_back({&object, depth, area, text && text->IsEnabled() ? text->GetText() : ""});
    }

    // The area is already cut by the clip from above, so nested ones add up: 0 to 100 inside 50 to
    // 200 leaves 50 to 100.
    if (const auto* ownClip = object.Find<Clip>(); ownClip && ownClip->IsEnabled()) clip = area;
    for (Object* child : object.Children()) Look(*child, depth + 1, clip, seen);
}

// For "Settings/Close" the object must be named Close, then "Settings" is tried on each ancestor
// in turn, so levels between may be left out.
bool GoesBy(const Object& object, std::string_view path) {
    if (path == object.Name()) return true;
    if (!path.ends_with("/" + object.Name())) return false;
    path.remove_suffix(object.Name().size() + 1);
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (GoesBy(*above, path)) return true;
    }
    return false;
}

}  // namespace

std::vector<SeenObject> LookAtScreen() {
    std::vector<SeenObject> seen;
    for (Object* object : Stage::Root().Children()) Look(*object, 0, Screen::Current().Area(), seen);
    return seen;
}

std::vector<SeenObject> LookFor(std::string_view name) {
    std::vector<SeenObject> seen = LookAtScreen();
    std::erase_if(seen, [name](const SeenObject& each) { return !GoesBy(*each.object, name); });
    return seen;
}

bool IsUncovered(const SeenObject& seen) {
    const Handle<Object> top = Runtime::Current().Get<EventSystem>().Raycast(seen.area.Center()).object;
    // A hit on something inside the object, such as a button's label, counts as well.
    return top && top->IsInside(*seen.object);
}

Vec2 FlipY(Vec2 point) {
    return {point.x, static_cast<float>(Screen::Current().Height()) - point.y};
}

}  // namespace Tindra::Drive
