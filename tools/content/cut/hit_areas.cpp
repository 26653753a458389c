/*
 * Chains borders into the closed paths that bound each fragment. TraceHitAreas skips borders
 * within a fragment and hands each of the others to the fragments beside it, turned round for the
 * one on the right, so that a fragment lies to the left of all its sides. Close then links sides
 * from junction to junction until none are left.
 */
#include "content/cut/hit_areas.h"

#include <algorithm>
#include <map>

namespace Tindra::Content {
namespace {

// Less than half a line's width: what looks inside is inside.
constexpr float cTolerance = 1.2f;

struct Side {
    Polyline points;
    int to = 0;
};

// The sides of one fragment by the junction they start from, all running the same way round it.
using Sides = std::multimap<int, Side>;

std::vector<Polyline> Close(Sides sides) {
    std::vector<Polyline> paths;
    while (!sides.empty()) {
        Polyline path;
        for (auto next = sides.begin(); next != sides.end();) {
            // Extracting the side keeps it from being used twice.
            const Side side = std::move(sides.extract(next).mapped());
            // The last point is left out, as the next side, or the path's own start, repeats it.
            path.insert(path.end(), side.points.begin(), side.points.end() - 1);
            const auto following = sides.lower_bound(side.to);
            // A fragment has as many sides arriving at a junction as leaving it, so a path runs
            // out of sides only where it began.
            next = following != sides.end() && following->first == side.to ? following : sides.end();
        }
        if (path.size() >= 3) paths.push_back(std::move(path));
    }
    return paths;
}

}  // namespace

std::vector<std::vector<Polyline>> TraceHitAreas(std::span<const Border> borders, const CellMap& map) {
    const auto fragmentOf = [&](int cell) { return cell == cOutside ? cOutside : map.cells[cell].fragment; };
    std::vector<Sides> sides(map.mainCells.size());
    for (const Border& border : borders) {
        const int left = fragmentOf(border.left);
        const int right = fragmentOf(border.right);
        if (left == right) continue;
        // Simplified before it is handed out, so that both fragments get the very same points.
        Polyline points = Simplify(border.points, cTolerance);
        if (left != cOutside) sides[left].emplace(border.from, Side{points, border.to});
        std::ranges::reverse(points);
        if (right != cOutside) sides[right].emplace(border.to, Side{points, border.from});
    }
    std::vector<std::vector<Polyline>> areas;
    areas.reserve(sides.size());
    for (Sides& ofFragment : sides) areas.push_back(Close(std::move(ofFragment)));
    return areas;
}

}  // namespace Tindra::Content
