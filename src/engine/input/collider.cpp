/*
 * Measures how far a world point lies from a circle or a polygon and reports each shape's bounds,
 * both in world units. The collider index reads the bounds when it lays its grid and asks for
 * distances when it is queried. Enabling a collider adds it there; a moved transform or a new
 * shape marks the grid as stale, so nothing is recomputed until the next query.
 */
#include "engine/input/collider.h"

#include <limits>
#include <optional>

#include "engine/input/collider_index.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

ColliderIndex& Index() {
    return Runtime::Current().Get<ColliderIndex>();
}

// Projects the point onto the edge and clamps to its ends. An edge of no length, as from a doubled
// corner, counts as the point `from` and avoids a division by zero.
float DistanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    const float lengthSquared = glm::dot(edge, edge);
    const float along = lengthSquared > 0 ? Clamp01(glm::dot(point - from, edge) / lengthSquared) : 0;
    return glm::distance(point, from + edge * along);
}

bool CrossesToTheRight(Vec2 point, Vec2 from, Vec2 to) {
    // An end level with the point counts as below it, so a corner shared by two edges is not
    // counted twice. Level edges leave here too, which keeps the divisor below from being zero.
    if ((from.y > point.y) == (to.y > point.y)) return false;
    return point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
}

PolygonCollider::Path Corners(const Rect& box) {
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

}  // namespace

void Collider::ShapeChanged() const {
    if (IsActiveAndEnabled()) Index().Invalidate();
}

void Collider::OnEnable() {
    _moved = GetTransform().OnStale.Subscribe([this] { ShapeChanged(); });
    Index().Add(*this);
}

void Collider::OnDisable() {
    _moved.Reset();
    Index().Invalidate();
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

Rect CircleCollider::WorldBounds() const {
    return Rect::FromCenter(GetTransform().Position(), Vec2(2 * WorldRadius()));
}

float CircleCollider::DistanceTo(Vec2 worldPoint) const {
    return std::max(glm::distance(worldPoint, GetTransform().Position()) - WorldRadius(), 0.0f);
}

float CircleCollider::WorldRadius() const {
    const Vec2 scale = GetTransform().WorldScale();
    return _radius * std::max(scale.x, scale.y);
}

void PolygonCollider::SetPaths(std::vector<Path> paths) {
    _paths = std::move(paths);
    ShapeChanged();
}

Rect PolygonCollider::WorldBounds() const {
    std::optional<Rect> bounds;
    // Grows from the first corner, not from an empty rectangle, which would draw the origin into
    // the bounds.
    for (const Path& path : _paths) {
        for (const Vec2 point : path) bounds = bounds.value_or(Rect{point, point}).Union({point, point});
    }
    return GetTransform().ToWorld().Bounds(bounds.value_or(Rect{}));
}

float PolygonCollider::DistanceTo(Vec2 worldPoint) const {
    const Affine& toWorld = GetTransform().ToWorld();
    float distance = std::numeric_limits<float>::infinity();
    bool inside = false;
    for (const Path& path : _paths) {
        if (path.empty()) continue;
        // Starting at the last corner adds the edge that closes the path.
        Vec2 from = toWorld(path.back());
        for (const Vec2 corner : path) {
            const Vec2 to = toWorld(corner);
            distance = std::min(distance, DistanceToEdge(worldPoint, from, to));
            // Each crossing flips the answer across all paths. With a hole from 4 to 6 in a square
            // from 0 to 10, the point (5, 5) crosses the sides at x = 6 and x = 10, ends up
            // outside, and is 1 away.
            inside ^= CrossesToTheRight(worldPoint, from, to);
            from = to;
        }
    }
    return inside ? 0 : distance;
}

BoxCollider::BoxCollider(const Rect& box) : PolygonCollider({Corners(box)}) {}

}  // namespace Engine
