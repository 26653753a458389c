/*
 * Collects dirty objects and lays out the trees that they belong to during the layout phase.
 * Controllers register while enabled, and each pass also marks those whose rectangles no longer
 * match the sizes noted by Settle. Each marked object is traced up to its layout root, and every
 * root is rebuilt from the top down. Passes repeat until nothing is marked or the limit is
 * reached.
 */
#include "engine/ui/layout/layout_controller.h"

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

// Whoever watches a rectangle may answer a layout with another change. What is left waits for the next frame.
constexpr int cMaxPasses = 4;

// Climbs for as long as a group places the object, since a new size low down can change what each
// group above it needs.
Object& LayoutRootOf(Object& object) {
    Object* parent = Layout::ControllingParent(object);
    return parent ? LayoutRootOf(*parent) : object;
}

// Parents go before children: PlaceChildren sets the sizes within which the children then place
// their own.
void RebuildTree(Object& object) {
    auto controllers = object.FindAll<LayoutController>();
    std::erase_if(controllers, [](LayoutController* controller) { return !controller->IsEnabled(); });
    for (LayoutController* controller : controllers) controller->FitSelf();
    for (LayoutController* controller : controllers) controller->PlaceChildren();

    for (std::size_t index = 0; index < object.ChildCount(); ++index) {
        if (Object& child = object.Child(index); child.IsActive()) RebuildTree(child);
    }
    // Noted only after the whole subtree is done, so that the sizes set by this rebuild do not
    // make the controller stale in the next pass.
    for (LayoutController* controller : controllers) controller->Settle();
}

bool IsBelowAny(const Object& object, const std::unordered_set<const Object*>& others) {
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (others.contains(above)) return true;
    }
    return false;
}

}  // namespace

void LayoutController::Settle() {
    _settledSize = GetTransform().Size();
}

bool LayoutController::IsStale() const {
    return GetTransform().Size() != _settledSize;
}

void LayoutController::OnEnable() {
    Runtime::Current().Get<LayoutSystem>().Watch(*this);
    Layout::MarkDirty(GetObject());
}

void LayoutController::OnDisable() {
    Runtime::Current().Get<LayoutSystem>().Unwatch(*this);
    Layout::MarkDirty(GetObject());
}

void LayoutController::OnParentChanged() {
    Layout::MarkDirty(GetObject());
}

void LayoutSystem::Tick(Phase phase) {
    if (phase != Phase::Layout) return;
    for (int pass = 0; pass < cMaxPasses; ++pass) {
        if (!RebuildChanged()) break;
    }
}

void LayoutSystem::Watch(LayoutController& controller) {
    _controllers.push_back(&controller);
}

void LayoutSystem::Unwatch(LayoutController& controller) {
    std::erase(_controllers, &controller);
}

void LayoutSystem::MarkDirty(Object& object) {
    // Only the latest entry is compared, which cheaply drops repeated marks in a row. Other
    // duplicates are folded together in RebuildChanged.
    if (_dirty.empty() || _dirty.back().Get() != &object) _dirty.emplace_back(&object);
}

void LayoutSystem::Rebuild(Object& object) {
    RebuildTree(LayoutRootOf(object));
}

bool LayoutSystem::RebuildChanged() {
    for (LayoutController* controller : _controllers) {
        if (controller->IsStale()) MarkDirty(controller->GetObject());
    }

    std::vector<Handle<Object>> roots;
    std::unordered_set<const Object*> known;
    // The list is taken out first, so marks made while rebuilding collect in an empty one and wait
    // for the next pass.
    for (const Handle<Object>& dirty : std::exchange(_dirty, {})) {
        if (!dirty || !dirty->IsActiveInHierarchy()) continue;
        // Several dirty objects often share a root, and only the first insertion adds it to the
        // list.
        if (Object& root = LayoutRootOf(*dirty); known.insert(&root).second) roots.emplace_back(&root);
    }
    for (const Handle<Object>& root : roots) {
        // A root below another is reached by that one's rebuild. The handle is tested again
        // because an earlier rebuild may have led to the object's destruction.
        if (root && !IsBelowAny(*root, known)) RebuildTree(*root);
    }
    return !roots.empty();
}

}  // namespace Engine
