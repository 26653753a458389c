// Says what size an object wants in a row or a column, in place of what its content needs.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

struct LayoutRequest {
    // A given size is neither stretched nor squeezed.
    std::optional<float> width;
    std::optional<float> height;
    Vec2 minSize{0};
    // Those that grow share the room that the others leave along the row or column, in this proportion.
    float grow = 0;
    // Keeps its own size across a row or column that stretches its children.
    bool hugs = false;
    // The parent's group leaves it alone: it is placed by its anchors.
    bool ignored = false;
};

class LayoutElement final : public Component {
public:
    explicit LayoutElement(const LayoutRequest& request = {}) : _request(request) {}

    // The request of the object's enabled element, or the default one.
    static const LayoutRequest& RequestOf(const Object& object);

    const LayoutRequest& Request() const { return _request; }
    // The layout is rebuilt with whatever the caller then changes.
    LayoutRequest& Edit();

private:
    void OnEnable() override;
    void OnDisable() override;

    void MarkDirty();

    LayoutRequest _request;
};

}  // namespace Engine
