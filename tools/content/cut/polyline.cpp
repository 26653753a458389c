#include "content/cut/polyline.h"

#include <span>

namespace Tindra::Content {
namespace {

using Engine::Vec2;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = from == to ? 0 : Engine::Clamp01(glm::dot(point - from, along) / glm::dot(along, along));
    return glm::distance(point, from + along * t);
}

// Appends what is kept of the line after its first point.
void AppendSimplified(std::span<const Vec2> line, float tolerance, Polyline& result) {
    std::size_t farthest = 0;
    float greatest = tolerance;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const float distance = DistanceToSegment(line[i], line.front(), line.back());
        if (distance <= greatest) continue;
        greatest = distance;
        farthest = i;
    }
    if (farthest == 0) {
        result.push_back(line.back());
        return;
    }
    AppendSimplified(line.first(farthest + 1), tolerance, result);
    AppendSimplified(line.subspan(farthest), tolerance, result);
}

}  // namespace

void Smooth(Polyline& line, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        Vec2 previous = line.front();
        for (std::size_t i = 1; i + 1 < line.size(); ++i) {
            const Vec2 current = line[i];
            line[i] = (previous + line[i + 1]) * 0.25f + current * 0.5f;
            previous = current;
        }
    }
}

// The fixed ends are felt only as many points away as there are passes: overlap by that much, and cut it off.
Polyline SmoothRing(const Polyline& ring, int passes) {
    const int count = static_cast<int>(ring.size());
    Polyline line;
    for (int i = 0; i <= count + 2 * passes; ++i) line.push_back(ring[i % count]);
    Smooth(line, passes);
    return {line.begin() + passes, line.end() - passes};
}

Polyline Simplify(const Polyline& line, float tolerance) {
    Polyline result{line.front()};
    AppendSimplified(line, tolerance, result);
    return result;
}

}  // namespace Tindra::Content
