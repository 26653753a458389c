// The outlines that pictures are drawn from. The y axis points down; angles are in turns, clockwise from up.
#pragma once

#include <functional>
#include <numbers>

#include "content/cut/polyline.h"
#include "engine/core/color.h"

namespace Tindra::Content {

using Engine::Color;
using Engine::Vec2;

// A closed polygon, fine enough to pass for its curves.
using Shape = Polyline;

inline constexpr float cPi = std::numbers::pi_v<float>;

enum class Petal { Pointed, Round, Lotus, Spike, Almond, Drop, Kite };

Vec2 Polar(float turn, float radius);
float Wave(float turn);  // The sine.

// Calls `draw(index, turn)` for `count` directions, evenly spaced from `phase` steps past straight up.
void AllAround(int count, float phase, const std::function<void(int, float)>& draw);

// `point` is given 0 to 1.
Shape Curve(int steps, const std::function<Vec2(float)>& point);
Shape Joined(Shape first, const Shape& second);
Shape Placed(Shape shape, Vec2 at, float turn = 0, Vec2 scale = {1, 1});

Shape Circle(Vec2 center, float radius);
Shape Ellipse(Vec2 center, Vec2 radii);
Shape Box(Vec2 center, Vec2 half, float cornerRadius = 0);
Shape Arch(Vec2 foot, float halfWidth, float height);
Shape Sector(Vec2 center, float inner, float outer, float fromTurn, float toTurn);
Shape Star(Vec2 center, int points, float outer, float inner, float turn = 0);
Shape Scalloped(Vec2 center, int lobes, float outer, float inner, float turn = 0);
Shape Heart(Vec2 center, float radius);
Shape Ribbon(const std::function<Vec2(float)>& spine, const std::function<float(float)>& halfWidth);

// A petal with straight sides, from its base towards `turn`. A `side` of -1 or 1 gives only that half.
Shape Blade(Petal petal, Vec2 base, float turn, float length, float halfWidth, float side = 0);

// A petal that widens with its distance from `center`, so that a ring of them closes.
Shape RingPetal(Petal petal, Vec2 center, float turn, float inner, float outer, float halfTurn);

// The cell of each seed within `bounds`: the points nearer to it than to any other, less a seam of `gap`.
std::vector<Shape> VoronoiCells(const std::vector<Vec2>& seeds, const Shape& bounds, float gap);

}  // namespace Tindra::Content
