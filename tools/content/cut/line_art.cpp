/*
 * Turns borders into ink, either as triangles or as a drawn image. For the mesh, MeshBuilder lays
 * a strip of rungs along each line, two vertices to a rung, and puts dots where strips end or
 * break. Frame borders are skipped in both: the mesh gets its frame from AddFrame, and the preview
 * has none. Both simplify the borders first, to a tolerance that suits their scale.
 */
#include "content/cut/line_art.h"

#include <cmath>
#include <numbers>
#include <set>

#include "engine/core/color.h"

namespace Tindra::Content {
namespace {

using Engine::Vec2;
using Engine::Vec2i;

constexpr float cHalfWidth = cLineWidth / 2;
constexpr float cCurveTolerance = 0.12f;
// Compared with the cosine between the normals of two segments, so a turn of more than about 53
// degrees counts as sharp.
constexpr float cSharpTurnCosine = 0.6f;
constexpr int cDotSides = 6;

// Vertices lie on a grid this much finer than pixels, which halves the packed size of the mesh.
constexpr float cVertexGrid = 16;

constexpr int cPreviewWidth = 512;
constexpr float cPreviewLineWidth = 1.4f;
constexpr Engine::Color cInk = Engine::Color::Hex(0x2B2D42);

// The points must differ, as a zero vector cannot be normalized.
Vec2 Normal(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

class MeshBuilder final {
public:
    explicit MeshBuilder(Vec2i size) : _size(size) {}

    // A mitre would spike at a sharp turn: there the strip is broken, and a dot rounds the corner.
    void AddLine(const Polyline& line) {
        // Zero means that no strip has begun. Its cosine with any normal is 0, so the first
        // segment takes the branch that starts a strip.
        Vec2 incoming{0};
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            if (line[i] == line[i + 1]) continue;
            const Vec2 outgoing = Normal(line[i], line[i + 1]);
            const float cosine = glm::dot(incoming, outgoing);
            if (cosine >= cSharpTurnCosine) {
                // Dividing by 1 + cosine lengthens the rung just enough to keep the strip's full
                // width on both segments. At the limit of 0.6 it is about 1.12 times as long.
                ExtendStrip(line[i], (incoming + outgoing) / (1 + cosine));
            } else {
                if (incoming != Vec2(0)) {
                    ExtendStrip(line[i], incoming);
                    AddDot(line[i]);
                }
                // The new strip needs a rung of its own after the dot, whose vertices now stand
                // last in the mesh.
                AddRung(line[i], outgoing);
            }
            incoming = outgoing;
        }
        if (incoming != Vec2(0)) ExtendStrip(line.back(), incoming);
    }

    void AddDot(Vec2 center) {
        const std::uint32_t hub = AddVertex(center);
        for (std::uint32_t side = 0; side < cDotSides; ++side) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / cDotSides;
            AddVertex(center + Vec2(std::cos(angle), std::sin(angle)) * cHalfWidth);
            _mesh.indexes.insert(_mesh.indexes.end(),
                                 {hub, hub + 1 + side, hub + 1 + (side + 1) % cDotSides});
        }
    }

    // The frame lies wholly inside the picture, so that the mesh has the picture's bounds.
    void AddFrame() {
        const Vec2 low{cHalfWidth};
        const Vec2 high = _size - cHalfWidth;
        // A diagonal normal puts one vertex on the picture's corner and the other a line's width
        // inside on both axes. The first corner is repeated at the end to close the frame.
        AddRung(low, {1, 1});
        ExtendStrip({high.x, low.y}, {-1, 1});
        ExtendStrip(high, {-1, -1});
        ExtendStrip({low.x, high.y}, {1, -1});
        ExtendStrip(low, {1, 1});
    }

    OutlineMesh Take() { return std::move(_mesh); }

private:
    std::uint32_t AddVertex(Vec2 pixel) {
        // Snapping comes before the move to the picture's centre, so the grid is counted from the
        // picture's corner: 10.03 becomes 10. The y axis turns upwards here.
        const Vec2 snapped = glm::round(glm::clamp(pixel, Vec2(0), _size) * cVertexGrid) / cVertexGrid;
        _mesh.vertices.emplace_back(snapped.x - _size.x / 2, _size.y / 2 - snapped.y);
        return static_cast<std::uint32_t>(_mesh.vertices.size() - 1);
    }

    std::uint32_t AddRung(Vec2 center, Vec2 normal) {
        AddVertex(center - normal * cHalfWidth);
        return AddVertex(center + normal * cHalfWidth);
    }

    // Joins the new rung to the two vertices added just before it, which must be the previous rung
    // of the same strip; nothing else may be added between them.
    void ExtendStrip(Vec2 center, Vec2 normal) {
        const std::uint32_t last = AddRung(center, normal);
        _mesh.indexes.insert(_mesh.indexes.end(), {last - 3, last - 2, last - 1, last - 1, last - 2, last});
    }

    Vec2 _size;
    OutlineMesh _mesh;
};

}  // namespace

OutlineMesh BuildOutlineMesh(std::span<const Border> borders, Vec2i size) {
    MeshBuilder builder(size);
    builder.AddFrame();
    std::set<int> dotted;
    for (const Border& border : borders) {
        if (border.IsFrame()) continue;
        builder.AddLine(Simplify(border.points, cCurveTolerance));
        // Several borders end at one junction, and TraceBorders makes those ends coincide, so one
        // dot covers them all. A ring gets its dot where it closes.
        if (dotted.insert(border.from).second) builder.AddDot(border.points.front());
        if (dotted.insert(border.to).second) builder.AddDot(border.points.back());
    }
    return builder.Take();
}

Surface DrawLineArtPreview(std::span<const Border> borders, Vec2i size) {
    // Small pictures are not enlarged. A width of 1536 gives a third, and the other side is kept
    // to at least one pixel.
    const float scale = std::min(1.0f, cPreviewWidth / static_cast<float>(size.x));
    Surface preview(glm::max(Vec2i(glm::round(Vec2(size) * scale)), 1));
    const Surface::Context context = preview.Draw();
    cairo_t* cairo = context.get();
    cairo_set_source_rgb(cairo, cInk.r, cInk.g, cInk.b);
    cairo_set_line_width(cairo, cPreviewLineWidth);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    for (const Border& border : borders) {
        if (border.IsFrame()) continue;
        // Without a current point the next cairo_line_to only sets the start, so borders are not
        // connected to each other.
        cairo_new_sub_path(cairo);
        // The line is simplified before it is scaled, so the tolerance is divided by the scale: at
        // a third, 0.36 here is 0.12 in the preview.
        for (const Vec2 point : Simplify(border.points, cCurveTolerance / scale)) {
            cairo_line_to(cairo, point.x * scale, point.y * scale);
        }
    }
    cairo_stroke(cairo);
    return preview;
}

}  // namespace Tindra::Content
