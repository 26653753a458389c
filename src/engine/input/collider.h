// The areas of world objects that a tap can hit: circles, boxes and polygons.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

// One bit for each layer.
using LayerMask = std::uint32_t;
constexpr LayerMask cAllLayers = ~LayerMask{0};

// It is in the collider index while it is active and enabled, and follows its transform.
class Collider : public Component {
public:
    // From 0 to 31. A query finds the layers in its mask.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // Where colliders overlap, a pointer hits the one with the greatest.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    virtual Rect WorldBounds() const = 0;
    // In world units; 0 inside.
    virtual float DistanceTo(Vec2 worldPoint) const = 0;

protected:
    void ShapeChanged() const;

private:
    void OnEnable() final;
    void OnDisable() final;

    int _layer = 0;
    int _sortOrder = 0;
    Subscription _moved;
};

// Stays round: of an uneven scale the larger side counts.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    Rect WorldBounds() const override;
    float DistanceTo(Vec2 worldPoint) const override;

private:
    float WorldRadius() const;

    float _radius;
};

// Closed paths in the object's own units. A path inside another is a hole in it.
class PolygonCollider : public Collider {
public:
    using Path = std::vector<Vec2>;

    explicit PolygonCollider(std::vector<Path> paths = {}) : _paths(std::move(paths)) {}

    const std::vector<Path>& Paths() const { return _paths; }
    void SetPaths(std::vector<Path> paths);

    Rect WorldBounds() const final;
    float DistanceTo(Vec2 worldPoint) const final;

private:
    std::vector<Path> _paths;
};

class BoxCollider final : public PolygonCollider {
public:
    explicit BoxCollider(const Rect& box);
};

}  // namespace Engine
