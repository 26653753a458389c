// What a draw list is made of, in the form that the graphics card takes.
#pragma once

#include <array>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

// How many texels a distance field reaches to either side of a glyph's outline.
constexpr int cDistanceFieldSpread = 8;

// The shaders know these two by number.
enum class QuadSource : std::uint8_t { Color, Image, Glyph, DistanceField };
enum class QuadEdge : std::uint8_t { Hard, Smooth, Inverted };

// One instance of the unit square. Lengths are in pixels of the target; colours are premultiplied.
struct Quad {
    Vec4 axes{1, 0, 0, 1};
    Vec2 center{0};
    Vec2 halfSize{0};
    Rect uv;
    Rect clip;
    Rect roundedClip;
    Vec2 gradient{0};
    // How far the geometry reaches beyond the rectangle, to make room for a soft edge.
    float outset = 0;
    float clipRadius = 0;
    // A material's properties; for a shape its radii, its fill's two normals, then its fill's offset and
    // bias, its border and its blur.
    std::array<Vec4, 3> values{};
    Color32 color;
    Color32 gradientColor;
    Color32 borderColor;
    QuadSource source = QuadSource::Color;
    QuadEdge edge = QuadEdge::Hard;
    std::array<std::uint8_t, 2> padding{};
};

// Its axes turn it by no angle, and skew it none: it covers a box of the target.
inline bool IsUpright(const Quad& quad) {
    return quad.axes.y == 0 && quad.axes.z == 0;
}

// What a quad may paint: its rectangle with the room for its soft edge, before clipping.
Rect BoundsOf(const Quad& quad);

// What a quad asks of the standard shader besides a colour, as bits. Each costs time on every pixel of a
// batch.
using QuadFeatures = std::uint8_t;
namespace QuadFeature {
constexpr QuadFeatures cImage = 1;
constexpr QuadFeatures cGlyphs = 2;
constexpr QuadFeatures cSoftEdge = 4;
// A border, a partial fill, or being a hole.
constexpr QuadFeatures cTrim = 8;
constexpr QuadFeatures cRoundedClip = 16;
// Its clip may cut into it: the edges of the target cut nothing.
constexpr QuadFeatures cClipped = 32;
constexpr QuadFeatures cAll = 63;
}  // namespace QuadFeature

// Shading fewer pixels than this with features that they do not need is cheaper than another draw call.
constexpr float cSmallArea = 128 * 128;

struct TextureUse {
    TexturePtr texture;
    std::uint64_t version = 0;

    bool operator==(const TextureUse&) const = default;
};

// A run of quads that goes out in one draw call.
struct DrawBatch {
    std::size_t first = 0;
    std::size_t count = 0;
    // None for shapes, images and glyphs, which share the standard one.
    ShaderPtr shader;
    // Of all its quads together; the area is in pixels.
    QuadFeatures features = 0;
    float area = 0;
    TextureUse image;
    // The glyph page, or the material's own texture.
    TextureUse second;
    // With a mesh the batch has one quad, which shows only where the mesh covers it.
    MeshPtr mesh;
    Affine meshToPixels;

    bool operator==(const DrawBatch&) const = default;
};

// A run of quads that moves as one, by whole pixels, under a clip that stays put: the device may keep what
// it drew of them and only move that.
struct DrawLayer {
    // The same from frame to frame while the same thing moves.
    std::uintptr_t id = 0;
    std::size_t first = 0;
    std::size_t count = 0;
    // Where the layer's own origin lies, in whole pixels of the target.
    Vec2 offset{0};
    // The clip around the layer, which does not move with it.
    Rect clip;
    // Only then is keeping its pixels likely to pay.
    bool isMoving = false;
};

}  // namespace Engine
