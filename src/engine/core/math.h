// Vectors, rectangles and 2D transforms. The y axis points up everywhere in the engine.
#pragma once

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec4 = glm::vec4;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Not clamped: an overshooting ease passes beyond `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

inline Vec2i Floor(Vec2 value) {
    return Vec2i(glm::floor(value));
}

inline Vec2i Ceil(Vec2 value) {
    return Vec2i(glm::ceil(value));
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    // The point at the given fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Expanded(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

// Rotation, scale and translation in the plane: `(a * b)(p)` is `a(b(p))`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    // Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }

    // The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;

    // A transform that flattens the plane has no inverse: its "inverse" maps every point to zero.
    Affine Inverse() const;

    bool operator==(const Affine&) const = default;
};

}  // namespace Engine
