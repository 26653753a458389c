/*
 * Computes closed outlines as lists of points, which callers then fill. Curve samples a function,
 * Joined strings pieces together and Placed scales, turns and moves the result; the larger shapes
 * are put together from these and from Arc. Pieces must be joined in running order around the
 * outline, which is why some halves are reversed first. The functions keep no state.
 */
#include "content/art/shapes.h"

#include <algorithm>
#include <cmath>

namespace Tindra::Content {
namespace {

constexpr int cPetalSteps = 28;

// Enough for the corners to stay under a twentieth of a pixel.
int ArcSteps(float radius, float turns) {
    // The gap between a chord and its arc shrinks with the square of the step count, so growing by
    // the root of the radius holds it near 0.025 units at every size. Radius 100 gives 142 steps
    // for a full circle.
    return 2 + static_cast<int>(14 * std::sqrt(radius) * std::abs(turns));
}

Shape Arc(Vec2 center, float radius, float from, float to) {
    return Curve(ArcSteps(radius, to - from),
                 [&](float t) { return center + Polar(std::lerp(from, to, t), radius); });
}

// Half the width, from 0 to 1, at `t` of the way from base to tip.
float Profile(Petal petal, float t) {
    switch (petal) {
        case Petal::Pointed: return 1 - std::pow(t, 2.4f);
        case Petal::Round: return std::sqrt(1 - std::pow(t, 2.4f));
        case Petal::Lotus: return 0.36f * (1 + std::cos(cPi * std::pow(t, 1.9f))) + 0.28f * (1 - t * t * t);
        case Petal::Spike: return 1 - t;
        case Petal::Almond: return 4 * t * (1 - t);
        case Petal::Drop: return 2.6f * t * std::sqrt(1 - t);
        case Petal::Kite: return 1 - std::abs(2 * t - 1);
    }
    return 0;
}

// One side from base to tip, as (across, along), with its points closest at the ends, where it bends most.
Shape PetalSide(Petal petal, float side) {
    return Curve(cPetalSteps, [&](float step) {
        // Rounding could push the value just past 1, where the roots in Profile would give NaN;
        // hence the clamp.
        const float t = Engine::Clamp01((1 - std::cos(cPi * step)) / 2);
        return Vec2(side * Profile(petal, t), t);
    });
}

Shape PetalOutline(Petal petal, float side) {
    // A factor of 0 flattens one side onto the petal's axis, which gives the straight edge of a
    // half petal.
    Shape back = PetalSide(petal, side < 0 ? 0 : 1);
    std::ranges::reverse(back);
    return Joined(PetalSide(petal, side > 0 ? 0 : -1), back);
}

// The part of a convex shape that lies behind the line through `point` that faces `normal`.
Shape Behind(const Shape& shape, Vec2 point, Vec2 normal) {
    Shape kept;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 from = shape[i];
        const Vec2 to = shape[(i + 1) % shape.size()];
        const float fromSide = glm::dot(from - point, normal);
        const float toSide = glm::dot(to - point, normal);
        if (fromSide < 0) kept.push_back(from);
        // The edge crosses the line, so the crossing point is added: distances of -3 and 1 put it
        // three quarters of the way along.
        if ((fromSide < 0) != (toSide < 0))
            kept.push_back(Engine::Lerp(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

}  // namespace

Vec2 Polar(float turn, float radius) {
    // Sine across and minus cosine down: turn 0 gives (0, -radius), straight up, and 0.25 gives
    // (radius, 0), to the right.
    return Vec2(Wave(turn), -Wave(turn + 0.25f)) * radius;
}

float Wave(float turn) {
    return std::sin(2 * cPi * turn);
}

void AllAround(int count, float phase, const std::function<void(int, float)>& draw) {
    for (int i = 0; i < count; ++i) draw(i, (i + phase) / count);
}

Shape Curve(int steps, const std::function<Vec2(float)>& point) {
    Shape shape;
    // Both ends are included, so `steps` segments have one point more, and `steps` must be at
    // least 1.
    for (int i = 0; i <= steps; ++i) shape.push_back(point(static_cast<float>(i) / steps));
    return shape;
}

Shape Joined(Shape first, const Shape& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Shape Placed(Shape shape, Vec2 at, float turn, Vec2 scale) {
    const Engine::Affine place = Engine::Affine::From(at, turn * 360, scale);
    for (Vec2& point : shape) point = place(point);
    return shape;
}

Shape Circle(Vec2 center, float radius) {
    return Arc(center, radius, 0, 1);
}

Shape Ellipse(Vec2 center, Vec2 radii) {
    return Placed(Circle({0, 0}, radii.x), center, 0, radii / radii.x);
}

Shape Box(Vec2 center, Vec2 half, float cornerRadius) {
    Shape shape;
    AllAround(4, 0, [&](int, float turn) {
        // An eighth of a turn past each quarter points at a corner; only its signs are used,
        // starting at the upper right.
        const Vec2 corner = center + glm::sign(Polar(turn + 0.125f, 1)) * (half - cornerRadius);
        shape = Joined(std::move(shape), Arc(corner, cornerRadius, turn, turn + 0.25f));
    });
    return shape;
}

Shape Arch(Vec2 foot, float halfWidth, float height) {
    return Joined(Arc(foot - Vec2(0, height - halfWidth), halfWidth, -0.25f, 0.25f),
                  {foot + Vec2(halfWidth, 0), foot - Vec2(halfWidth, 0)});
}

Shape Sector(Vec2 center, float inner, float outer, float fromTurn, float toTurn) {
    return Joined(Arc(center, outer, fromTurn, toTurn), Arc(center, inner, toTurn, fromTurn));
}

Shape Star(Vec2 center, int points, float outer, float inner, float turn) {
    Shape shape;
    AllAround(2 * points, 0,
              [&](int i, float at) { shape.push_back(center + Polar(turn + at, i % 2 ? inner : outer)); });
    return shape;
}

Shape Scalloped(Vec2 center, int lobes, float outer, float inner, float turn) {
    constexpr int cLobeSteps = 28;
    return Curve(lobes * cLobeSteps, [&](float t) {
        // Lobes peak at multiples of 1 / lobes and dip halfway between. The even number of steps
        // per lobe puts a point exactly on each dip.
        return center +
               Polar(turn + t, std::lerp(inner, outer, std::pow(std::abs(std::cos(cPi * lobes * t)), 0.75f)));
    });
}

Shape Heart(Vec2 center, float radius) {
    const auto side = [&](float sign) {
        // The arc begins on the axis, at the notch, and ends heading down and inwards at 45
        // degrees, so the straight line to the tip continues it without a kink.
        const Shape lobe = Arc({0.48f * radius, -0.32f * radius}, 0.52f * radius, -0.187f, 0.375f);
        return Placed(Joined(lobe, {{0, 0.9f * radius}}), center, 0, {sign, 1});
    };
    Shape left = side(-1);
    std::ranges::reverse(left);
    return Joined(side(1), left);
}

Shape Ribbon(const std::function<Vec2(float)>& spine, const std::function<float(float)>& halfWidth) {
    constexpr int cSteps = 80;
    constexpr float cNudge = 0.002f;
    const auto edge = [&](float t, float side) {
        // The spine is sampled slightly before 0 and after 1, so it must be defined there, and it
        // must not stand still, or there is no direction to normalize.
        const Vec2 along = glm::normalize(spine(t + cNudge) - spine(t - cNudge));
        return spine(t) + Vec2(-along.y, along.x) * (side * halfWidth(t));
    };
    return Joined(Curve(cSteps, [&](float t) { return edge(t, 1); }),
                  Curve(cSteps, [&](float t) { return edge(1 - t, -1); }));
}

Shape Blade(Petal petal, Vec2 base, float turn, float length, float halfWidth, float side) {
    // The unit petal grows along positive y, which is down; the negative length makes it point up
    // at turn 0.
    return Placed(PetalOutline(petal, side), base, turn, {halfWidth, -length});
}

Shape RingPetal(Petal petal, Vec2 center, float turn, float inner, float outer, float halfTurn) {
    Shape shape = PetalOutline(petal, 0);
    for (Vec2& point : shape)
        point = center + Polar(turn + point.x * halfTurn, std::lerp(inner, outer, point.y));
    return shape;
}

std::vector<Shape> VoronoiCells(const std::vector<Vec2>& seeds, const Shape& bounds, float gap) {
    std::vector<Shape> cells;
    for (const Vec2 seed : seeds) {
        Shape cell = bounds;
        for (const Vec2 other : seeds) {
            // Skips the seed itself and any duplicate, for which no direction exists. Duplicates
            // therefore get the same cell twice.
            if (other == seed) continue;
            const Vec2 normal = glm::normalize(other - seed);
            // The cut lies half a gap short of the midpoint: seeds 100 apart with a gap of 10 give
            // cells that each end 45 from their seed. `bounds` must be convex.
            cell = Behind(cell, (seed + other - normal * gap) / 2.0f, normal);
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace Tindra::Content
