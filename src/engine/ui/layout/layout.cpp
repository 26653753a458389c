/*
 * Answers how large an object wants to be and whose group places it, and passes dirty marks and
 * rebuilds on to the runtime's LayoutSystem. A requested size wins over the content's, and the
 * minimum is applied to either. A source may be a group that measures its own children through
 * these functions, so one question can descend a whole tree.
 */
#include "engine/ui/layout/layout.h"

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace Engine::Layout {
namespace {

// The greatest answer of the object's enabled sources.
template <class Ask>
std::optional<float> ContentSize(Object& object, Ask ask) {
    // Stays empty when no enabled component is a source, which callers tell apart from a content
    // size of 0.
    std::optional<float> size;
    for (const auto& component : object.Components()) {
        auto* source = dynamic_cast<ILayoutSource*>(component.get());
        if (source && component->IsEnabled()) size = std::max(size.value_or(0), ask(*source));
    }
    return size;
}

// A minimum of 0 leaves an empty size empty, while a minimum of 20 turns it into 20 and leaves 50
// as it is.
std::optional<float> AtLeast(std::optional<float> size, float least) {
    return least > 0 ? std::max(size.value_or(0), least) : size;
}

}  // namespace

std::optional<float> PreferredWidth(Object& object) {
    const LayoutRequest& request = LayoutElement::RequestOf(object);
    const auto ask = [](ILayoutSource& source) { return source.PreferredWidth(); };
    return AtLeast(request.width ? request.width : ContentSize(object, ask), request.minSize.x);
}

std::optional<float> PreferredHeight(Object& object, float width) {
    const LayoutRequest& request = LayoutElement::RequestOf(object);
    const auto ask = [width](ILayoutSource& source) { return source.PreferredHeight(width); };
    return AtLeast(request.height ? request.height : ContentSize(object, ask), request.minSize.y);
}

// A disabled group controls nothing, so its children become layout roots of their own.
Object* ControllingParent(const Object& object) {
    Object* parent = object.Parent();
    if (!parent || LayoutElement::RequestOf(object).ignored) return nullptr;
    const auto* group = parent->Find<LayoutGroup>();
    return group && group->IsEnabled() ? parent : nullptr;
}

void MarkDirty(Object& object) {
    Runtime::Current().Get<LayoutSystem>().MarkDirty(object);
}

void ForceRebuild(Object& object) {
    Runtime::Current().Get<LayoutSystem>().Rebuild(object);
}

}  // namespace Engine::Layout
