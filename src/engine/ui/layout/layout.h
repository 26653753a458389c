// Measuring objects, and having them laid out again. Widths are settled first, and heights follow from them.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Engine {

class Object;

// `12`, `{horizontal, vertical}` or `{left, top, right, bottom}`.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Padding() = default;
    constexpr Padding(float all) : Padding(all, all) {}
    constexpr Padding(float horizontal, float vertical)
        : Padding(horizontal, vertical, horizontal, vertical) {}
    constexpr Padding(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
};

// A component whose content has a size of its own.
struct ILayoutSource {
    virtual ~ILayoutSource() = default;
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;
};

namespace Layout {

// What the object's layout element asks for, else what its content needs. Nothing for a plain rectangle,
// which keeps the size that it has.
std::optional<float> PreferredWidth(Object& object);
std::optional<float> PreferredHeight(Object& object, float width);

// The object whose group places this one, if there is one.
Object* ControllingParent(const Object& object);

// Lays the object, and the groups around it, out again before the frame is drawn. Components do this
// themselves when they change, and groups notice their children coming, going and resizing.
void MarkDirty(Object& object);

// Does so now, for code that needs the new sizes at once.
void ForceRebuild(Object& object);

}  // namespace Layout
}  // namespace Engine
