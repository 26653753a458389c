/*
 * Turns the cracks between pixels of different cells into smooth lines. Tracer first marks at each
 * pixel corner which cracks are open and which corners are junctions, then walks from junction to
 * junction, closing each crack as it goes; loops without a junction come last. The marking must be
 * complete before the first walk, because a walk ends only at a known junction. TraceBorders then
 * trims the samples near junctions, lets the borders settle through Meeting where they should
 * meet, moves their ends there and smooths what lies between.
 */
#include "content/cut/borders.h"

#include <array>
#include <bit>
#include <map>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Tindra::Content {
namespace {

using Engine::Vec2;
using Engine::Vec2i;

constexpr int cSmoothingPasses = 5;

// This near a junction a third colour spoils the samples.
constexpr std::size_t cSpoiltSamples = 2;
constexpr std::size_t cTangentSamples = 4;

// East, south, west, north: the ways from a corner of a pixel along the cracks between pixels.
constexpr std::array<Vec2i, 4> cSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
// Leaving a corner by step i, this pixel lies on the left. The steps turn clockwise on screen, so
// the pixel on the right is the left one of the next step: eastwards from corner (3, 2), left is
// (3, 1) and right is (3, 2).
constexpr std::array<Vec2i, 4> cLeftPixels{{{0, -1}, {0, 0}, {-1, 0}, {-1, -1}}};

Vec2i LeftPixel(Vec2i corner, int way) {
    return corner + cLeftPixels[way];
}

Vec2i RightPixel(Vec2i corner, int way) {
    return corner + cLeftPixels[(way + 1) % 4];
}

class Tracer final {
public:
    // There is one more corner than pixels along each axis, hence the larger grid. Both arguments
    // are held by reference and must outlive the tracer.
    Tracer(const Grid<int>& cellAt, const Rendering& rendering)
        : _cellAt(cellAt), _rendering(rendering), _openWays(cellAt.Size() + 1) {}

    std::vector<Border> Trace() {
        std::vector<Vec2i> others;
        const Vec2i size = _cellAt.Size();
        for (int y = 0; y <= size.y; ++y) {
            for (int x = 0; x <= size.x; ++x) {
                const int ways = FindWays({x, y});
                // The picture's own corners count as junctions too: a border along the frame is
                // stored as just its two ends, and would otherwise cut across the corner.
                if (ways > 2 || (x % size.x == 0 && y % size.y == 0)) {
                    AddJunction({x, y});
                } else if (ways > 0) {
                    others.emplace_back(x, y);
                }
            }
        }
        for (const Vec2i corner : _junctions) WalkAllFrom(corner);
        for (const Vec2i corner : others) {
            // A corner still open here lies on a loop that touches no junction. The first one
            // found becomes the loop's junction, so that the walk can stop; the others are closed
            // by then and skipped.
            if (_openWays.At(corner.x, corner.y) == 0) continue;
            AddJunction(corner);
            Walk(corner);
            _borders.back().isRing = true;
        }
        return std::move(_borders);
    }

    std::size_t JunctionCount() const { return _junctions.size(); }

private:
    int CellAt(Vec2i pixel) const {
        return _cellAt.Contains(pixel.x, pixel.y) ? _cellAt.At(pixel.x, pixel.y) : cOutside;
    }

    // Sets bit i when the pixels on either side of step i differ in cell. Going round four pixels
    // the cell cannot change just once, so the count is 0, 2, 3 or 4.
    int FindWays(Vec2i corner) {
        const std::array around{CellAt(LeftPixel(corner, 0)), CellAt(LeftPixel(corner, 1)),
                                CellAt(LeftPixel(corner, 2)), CellAt(LeftPixel(corner, 3))};
        unsigned ways = 0;
        for (int way = 0; way < 4; ++way) ways |= around[way] != around[(way + 1) % 4] ? 1u << way : 0;
        _openWays.At(corner.x, corner.y) = static_cast<std::uint8_t>(ways);
        return std::popcount(ways);
    }

    void AddJunction(Vec2i corner) {
        _junctionAt[{corner.x, corner.y}] = static_cast<int>(_junctions.size());
        _junctions.push_back(corner);
    }

    void WalkAllFrom(Vec2i corner) {
        while (_openWays.At(corner.x, corner.y) != 0) Walk(corner);
    }

    // At least one way must be open. The crack is closed at both ends, so that it is not walked
    // again from the other side, where it runs the opposite way, two steps on.
    int TakeOpenWay(Vec2i corner) {
        const int way = std::countr_zero(_openWays.At(corner.x, corner.y));
        const Vec2i next = corner + cSteps[way];
        _openWays.At(corner.x, corner.y) &= ~(1 << way);
        _openWays.At(next.x, next.y) &= ~(1 << (way + 2) % 4);
        return way;
    }

    // Must start at a junction with an open way. At a corner in between only two ways meet and the
    // one just walked is closed, so there is no choice to make, and the cells on the left and
    // right stay the same.
    void Walk(Vec2i corner) {
        Border border{.points = {corner}, .from = _junctionAt.at({corner.x, corner.y})};
        do {
            const int way = TakeOpenWay(corner);
            border.left = CellAt(LeftPixel(corner, way));
            border.right = CellAt(RightPixel(corner, way));
            // Crossing reads both pixels, and along the frame one of them lies outside the
            // picture.
            if (!border.IsFrame())
                border.points.push_back(Crossing(LeftPixel(corner, way), RightPixel(corner, way)));
            corner += cSteps[way];
        } while (!_junctionAt.contains({corner.x, corner.y}));
        border.points.emplace_back(corner);
        border.to = _junctionAt.at({corner.x, corner.y});
        _borders.push_back(std::move(border));
    }

    // Where the drawing's edge passes between two pixels: anti-aliasing tells how much of each it covers.
    Vec2 Crossing(Vec2i a, Vec2i b) const {
        const glm::vec3 colorB = Channels(_rendering.flat.At(b.x, b.y));
        const glm::vec3 towardsA = Channels(_rendering.flat.At(a.x, a.y)) - colorB;
        const auto shareOfA = [&](Vec2i pixel) {
            const glm::vec3 blend = Channels(_rendering.smooth.At(pixel.x, pixel.y)) - colorB;
            return Engine::Clamp01(glm::dot(blend, towardsA) / glm::dot(towardsA, towardsA));
        };
        // Shares of 1 in a and 0 in b give 0.5, the crack itself; 1 and 0.3 give 0.8, so the edge
        // lies 0.3 further towards b. The last 0.5 turns pixel indices into pixel centres.
        return Engine::Lerp(Vec2(a), Vec2(b), Engine::Clamp01(shareOfA(a) + shareOfA(b) - 0.5f)) + 0.5f;
    }

    const Grid<int>& _cellAt;
    const Rendering& _rendering;
    Grid<std::uint8_t> _openWays;  // A bit for each crack from a corner that is a border not yet walked.
    std::vector<Vec2i> _junctions;
    std::map<std::pair<int, int>, int> _junctionAt;
    std::vector<Border> _borders;
};

// Finds the point that the borders of a junction aim at, by least squares, so that they meet without kinks.
class Meeting final {
public:
    // `end` runs from the junction into a border.
    void Add(auto end) {
        const Vec2 near = end[1];
        const Vec2 along = end[1 + cTangentSamples] - near;
        if (along == Vec2(0)) return;
        const Vec2 normal = glm::normalize(Vec2(-along.y, along.x));
        _weights += glm::outerProduct(normal, normal);
        _pull += normal * glm::dot(normal, near - end[0]);
    }

    Vec2 Shift() const { return glm::clamp(glm::inverse(_weights) * _pull, -cMaxShift, cMaxShift); }

private:
    static constexpr float cMaxShift = 1.5f;
    static constexpr float cInertia = 0.1f;

    glm::mat2 _weights{cInertia};
    Vec2 _pull{0};
};

}  // namespace

std::vector<Border> TraceBorders(const Grid<int>& cellAt, const Rendering& rendering) {
    Tracer tracer(cellAt, rendering);
    std::vector<Border> borders = tracer.Trace();

    std::vector<Meeting> meetings(tracer.JunctionCount());
    for (Border& border : borders) {
        Polyline& points = border.points;
        // Eleven points are two ends and nine samples; erasing four leaves just the five that Add
        // reaches from either end. Shorter borders, among them those of the frame, stay whole and
        // have no say in the meeting.
        if (border.isRing || points.size() <= 2 * (cSpoiltSamples + 1) + cTangentSamples) continue;
        points.erase(points.begin() + 1, points.begin() + 1 + cSpoiltSamples);
        points.erase(points.end() - 1 - cSpoiltSamples, points.end() - 1);
        meetings[border.from].Add(points.begin());
        meetings[border.to].Add(points.rbegin());
    }

    const Vec2 size = cellAt.Size();
    const auto shift = [&](Vec2& end, int junction) {
        const Vec2 moved = glm::clamp(end + meetings[junction].Shift(), Vec2(0), size);
        for (const int axis : {0, 1}) {
            // An end on the picture's edge may slide along it, but not leave it.
            if (end[axis] > 0 && end[axis] < size[axis]) end[axis] = moved[axis];
        }
    };
    for (Border& border : borders) {
        if (border.isRing) {
            // The traced corner at both ends is no sample, so it is dropped; the result is closed,
            // its last point repeating the first.
            border.points =
                SmoothRing({border.points.begin() + 1, border.points.end() - 1}, cSmoothingPasses);
            continue;
        }
        // The borders of a junction share one corner and get the same shift, frame borders
        // included, so their ends still coincide.
        shift(border.points.front(), border.from);
        shift(border.points.back(), border.to);
        Smooth(border.points, cSmoothingPasses);
    }
    return borders;
}

}  // namespace Tindra::Content
