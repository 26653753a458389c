#include "engine/ui/layout/layout_element.h"

#include "engine/scene/object.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

const LayoutRequest& LayoutElement::RequestOf(const Object& object) {
    static constexpr LayoutRequest cDefault;
    const auto* element = object.Find<LayoutElement>();
    return element && element->IsEnabled() ? element->_request : cDefault;
}

LayoutRequest& LayoutElement::Edit() {
    MarkDirty();
    return _request;
}

void LayoutElement::OnEnable() {
    MarkDirty();
}

void LayoutElement::OnDisable() {
    MarkDirty();
}

void LayoutElement::MarkDirty() {
    // The parent's group is asked directly, since the object may be about to leave it.
    Object* group = Layout::ControllingParent(GetObject());
    Layout::MarkDirty(group ? *group : GetObject());
}

}  // namespace Engine
