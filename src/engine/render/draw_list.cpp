/*
 * Turns shapes, glyphs, materials and meshes into quads in target pixels, and runs of quads into
 * batches. Most Add calls place a quad under the view, the opacity and the top clip, then hand it
 * to Append, which drops what cannot show, folds backdrops into the background and extends the
 * last batch or starts another. Push keeps the quads and their layer clips in step, one to one.
 * Clips and layers nest, so each begin needs its end, and Reset returns everything to the start.
 */
#include "engine/render/draw_list.h"

#include <cstring>

#include <glm/trigonometric.hpp>

namespace Engine {
namespace {

static_assert(sizeof(Quad) == 160, "Quads are compared as bytes, so they must have no hidden padding");

// The shader shows clamp(clamp(p.a + offset) + clamp(p.b + 0.5) - bias) of a shape: one half-plane for a
// linear fill, the intersection or the union of two for a radial one.
struct FillPlanes {
    Vec2 a{0};
    Vec2 b{0};
    // With both normals zero these give clamp(1 + 0.5 - 0) = 1, so the whole shape shows.
    float offset = 1;
    float bias = 0;
};

Vec2 DirectionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

FillPlanes PlanesOf(const Fill& fill, Vec2 halfSize) {
    if (fill.amount >= 1) return {};
    const auto linear = [&](Vec2 normal) {
        // The zero normal adds 0.5, which the bias takes away again. A quarter from the left of a
        // shape 200 wide has an edge of -0.5 * 100 = -50, so it shows where x is below -50.
        const float edge = (2 * fill.amount - 1) * glm::dot(glm::abs(normal), halfSize);
        return FillPlanes{.a = normal, .offset = edge + 0.5f, .bias = 0.5f};
    };
    const float sweep = 360 * fill.amount;
    // Each normal points inwards from one side of the wedge. Up to 180 degrees a point must lie
    // inside both half-planes, so the bias takes 1 from the sum; beyond that either is enough, and
    // nothing is taken.
    const auto wedge = [&](float from) {
        return FillPlanes{DirectionOf(from + 90), DirectionOf(from + sweep - 90), 0.5f,
                          sweep > 180 ? 0.0f : 1.0f};
    };
    switch (fill.method) {
        case FillMethod::FromLeft: return linear({-1, 0});
        case FillMethod::FromRight: return linear({1, 0});
        case FillMethod::FromBottom: return linear({0, -1});
        case FillMethod::FromTop: return linear({0, 1});
        // A wedge runs anticlockwise from its start, so a clockwise one starts where its sweep
        // would end.
        case FillMethod::Clockwise: return wedge(fill.startDegrees - sweep);
        case FillMethod::Anticlockwise: return wedge(fill.startDegrees);
    }
    return {};
}

float SmallerScaleOf(const Affine& transform) {
    return std::min(glm::length(transform.xAxis), glm::length(transform.yAxis));
}

// Outside any layer's clips.
const Rect cEverywhere{Vec2(-1e9f), Vec2(1e9f)};

// Panels that touch must show no seam, and a hairline must neither blur nor vanish.
void SnapToPixels(Quad& quad) {
    const Vec2 min = glm::round(quad.center - quad.halfSize);
    // A line from 10.2 to 10.4 rounds to nothing at 10, and becomes the pixel from 10 to 11.
    const Vec2 max = glm::max(glm::round(quad.center + quad.halfSize), min + 1.0f);
    quad.center = (min + max) / 2.0f;
    quad.halfSize = (max - min) / 2.0f;
}

// The shader lets a clip edge cut pixels whose centres lie less than half a pixel inside it.
bool IsCutByClip(const Quad& quad, Vec2i targetSize) {
    const Rect reach = BoundsOf(quad);
    const Rect& clip = quad.clip;
    const Vec2 target(targetSize);
    // A clip edge on or beyond the target's own edge is passed over. Elsewhere a quad that starts
    // at 10 under a clip that starts at 10 counts as cut, since 10 < 10.5.
    return (clip.min.x > 0 && reach.min.x < clip.min.x + 0.5f) ||
           (clip.min.y > 0 && reach.min.y < clip.min.y + 0.5f) ||
           (clip.max.x < target.x && reach.max.x > clip.max.x - 0.5f) ||
           (clip.max.y < target.y && reach.max.y > clip.max.y - 0.5f);
}

QuadFeatures FeaturesOf(const Quad& quad, Vec2i targetSize) {
    using namespace QuadFeature;
    QuadFeatures features = quad.clipRadius > 0 ? cRoundedClip : 0;
    if (IsCutByClip(quad, targetSize)) features |= cClipped;
    if (quad.source != QuadSource::Color) features |= quad.source == QuadSource::Image ? cImage : cGlyphs;
    // This must come before the values are read: a material's quad has a hard edge, and its values
    // are the material's own properties, not a fill or a border.
    if (quad.edge == QuadEdge::Hard) return features;
    const bool isPartlyFilled = quad.values[1] != Vec4(0);
    const bool hasBorder = quad.values[2].z > 0;
    if (quad.edge == QuadEdge::Inverted || isPartlyFilled || hasBorder) features |= cTrim;
    return features | cSoftEdge;
}

// Whether few enough pixels would pay for features that only the others need.
bool IsWorthSharing(const DrawBatch& batch, QuadFeatures features, float area) {
    const QuadFeatures both = batch.features | features;
    // Each side pays with its area for features that only the other brings. A small glyph after a
    // plain batch of 500,000 pixels would burden all of those, so it starts a new batch; equal
    // features cost nothing.
    return (both == features ? 0 : area) + (both == batch.features ? 0 : batch.area) < cSmallArea;
}

bool CanShare(const TextureUse& use, const TexturePtr& texture) {
    // An empty slot on either side is no conflict; Use fills it later.
    return !texture || !use.texture || use.texture == texture;
}

void Use(TextureUse& use, const TexturePtr& texture) {
    if (!texture) return;
    if (!use.texture) use.texture = texture;
    // The version is taken anew at each use, so that LooksLike notices a texture whose pixels have
    // changed.
    use.version = texture->Version();
}

}  // namespace

Rect BoundsOf(const Quad& quad) {
    const Vec2 half = quad.halfSize + quad.outset;
    // The upright box around a turned rectangle: a square with half sides of 10, turned by 45
    // degrees, reaches 7.07 + 7.07 = 14.1 each way.
    const Vec2 reach =
        glm::abs(Vec2(quad.axes.x, quad.axes.y)) * half.x + glm::abs(Vec2(quad.axes.z, quad.axes.w)) * half.y;
    return {quad.center - reach, quad.center + reach};
}

DrawList::DrawList(Vec2i targetSize, const Color& background) {
    Reset(targetSize, background);
}

void DrawList::Reset(Vec2i targetSize, const Color& background) {
    _targetSize = targetSize;
    _background = background;
    _view = {};
    _opacity = 1;
    _clips.assign(1, Clip{.rect = {{0, 0}, targetSize}, .inLayer = cEverywhere});
    _quads.clear();
    _batches.clear();
    _layers.clear();
    _layerClips.clear();
    _layerDepth = 0;
    _isLayerOpen = false;
}

void DrawList::PushClip(const Affine& transform, const Rect& rect, float cornerRadius) {
    const Affine toPixels = _view * transform;
    const Rect bounds = toPixels.Bounds(rect);
    // Starts from the clip around it, so a square clip inherits rounded corners, while a rounded
    // one puts its own in their place.
    Clip clip = _clips.back();
    clip.rect = clip.rect.Intersection(bounds);
    clip.inLayer = clip.inLayer.Intersection(bounds);
    if (cornerRadius > 0) {
        clip.rounded = bounds;
        clip.radius =
            std::min({cornerRadius * SmallerScaleOf(toPixels), bounds.Width() / 2, bounds.Height() / 2});
    }
    _clips.push_back(clip);
}

void DrawList::PopClip() {
    // The lowest clip, the whole target, stays, so there is a top clip to read at any time.
    if (_clips.size() > 1) _clips.pop_back();
}

// The depth is counted even when no layer is opened, so that EndLayer stays paired. A layer inside
// another adds its quads to the outer one.
void DrawList::BeginLayer(std::uintptr_t id, const Affine& transform, bool isMoving) {
    // The corners of a clip that stays put would have to be cut from every quad that moves.
    if (++_layerDepth > 1 || _clips.back().radius > 0) return;
    _isLayerOpen = true;
    _layers.push_back({.id = id,
                       .first = _quads.size(),
                       .offset = glm::round(_view(transform.origin)),
                       .clip = _clips.back().rect,
                       .isMoving = isMoving});
    Clip clip = _clips.back();
    // From here `inLayer` gathers only the clips pushed inside the layer, while `rect` still holds
    // those around it too.
    clip.inLayer = cEverywhere;
    _clips.push_back(clip);
}

void DrawList::EndLayer() {
    // The depth goes down inside the condition, and only the outermost end of a layer that was
    // really opened goes on.
    if (_layerDepth == 0 || --_layerDepth > 0 || !_isLayerOpen) return;
    _isLayerOpen = false;
    // Removes the clip that BeginLayer pushed, so clips pushed within the layer must have been
    // popped by now.
    PopClip();
    DrawLayer& layer = _layers.back();
    layer.count = _quads.size() - layer.first;
    if (layer.count == 0) _layers.pop_back();
}

bool DrawList::IsVisible(const Affine& transform, const Rect& rect) const {
    return _opacity > 0 && (_view * transform).Bounds(rect).Overlaps(_clips.back().rect);
}

void DrawList::AddShape(const Affine& transform, const Shape& shape) {
    if (shape.rect.IsEmpty() || shape.fill.amount <= 0) return;
    Append(PlaceShape(transform, shape), nullptr, shape.sprite.texture, nullptr);
}

void DrawList::AddCutout(const Affine& transform, const Shape& hole) {
    const Rect& clip = _clips.back().rect;
    Quad quad = PlaceShape(transform, hole);
    // Without a hole there is nothing to leave out, so the colour covers the whole clip.
    if (hole.rect.IsEmpty() || quad.halfSize == Vec2(0)) {
        Append(Place({}, clip, hole.color), nullptr, nullptr, nullptr);
        return;
    }
    quad.edge = QuadEdge::Inverted;
    // Reaches past the farthest corner of the clip at any angle. For a hole at (100, 100) in a
    // clip of 800 by 600 it is 361 + 1000, while that corner is 860 away.
    quad.outset = glm::distance(quad.center, clip.Center()) + glm::length(clip.Size());
    Append(quad, nullptr, hole.sprite.texture, nullptr);
}

void DrawList::AddMaterial(const Affine& transform, const Rect& rect, const Sprite& sprite, const Color& tint,
                           const Material& material) {
    Quad quad = Place(_view * transform, rect, tint);
    quad.uv = sprite.uv;
    std::memcpy(quad.values.data(), material.Values().data(), sizeof quad.values);
    Append(quad, material.GetShader(), sprite.texture, material.GetTexture());
}

void DrawList::AddMesh(const Affine& transform, const MeshPtr& mesh, const Color& color) {
    if (!mesh || mesh->Indices().empty() || !IsVisible(transform, mesh->Bounds())) return;
    const Affine toPixels = _view * transform;
    const Rect area = toPixels.Bounds(mesh->Bounds()).Expanded(1).Intersection(_clips.back().rect);
    const Quad quad = Place({}, area, color);
    // A mesh has a batch to itself, which Append refuses to extend. The batch is added before its
    // quad, so `first` is the index that the quad is about to get.
    _batches.push_back({.first = _quads.size(),
                        .count = 1,
                        .features = FeaturesOf(quad, _targetSize),
                        .mesh = mesh,
                        .meshToPixels = toPixels});
    Push(quad);
}

// Unlike the other Add calls this one does not apply the view, so the transform must already lead
// to pixels. The glyph page goes into the second slot, which lets images and glyphs share a batch.
void DrawList::AddGlyph(const Affine& toPixels, const Rect& rect, const Sprite& glyph, const Color& color,
                        QuadSource source) {
    Quad quad = Place(toPixels, rect, color);
    quad.uv = glyph.uv;
    quad.source = source;
    Append(quad, nullptr, nullptr, glyph.texture);
}

int DrawList::DrawCalls() const {
    const auto meshes = std::ranges::count_if(_batches, [](const DrawBatch& batch) { return !!batch.mesh; });
    // A batch with a mesh counts twice: five batches, two of them with meshes, make 7.
    return static_cast<int>(std::ssize(_batches) + meshes);
}

bool DrawList::LooksLike(const DrawList& other) const {
    if (_targetSize != other._targetSize || _background != other._background) return false;
    // Equal batches hold equally many quads.
    if (_batches != other._batches) return false;
    // The batches matched, so both lists have the same length. An empty list may have no data
    // pointer to compare.
    return _quads.empty() || std::memcmp(_quads.data(), other._quads.data(), Quads().size_bytes()) == 0;
}

Quad DrawList::Place(const Affine& toPixels, const Rect& rect, const Color& color) const {
    const Clip& clip = _clips.back();
    Quad quad{.clip = clip.rect, .roundedClip = clip.rounded, .clipRadius = clip.radius};
    const Vec2 scale{glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)};
    // A transform that flattens the rectangle leaves a quad of no size and no colour. Append drops
    // it as clear, and the callers that need to know test its half size.
    if (scale.x <= 0 || scale.y <= 0) return quad;
    // The axes are kept at unit length and the scale goes into the half size: 10 units at a scale
    // of 2 give a half size of 10 pixels.
    quad.axes = {toPixels.xAxis / scale.x, toPixels.yAxis / scale.y};
    quad.center = toPixels(rect.Center());
    quad.halfSize = rect.Size() * scale / 2.0f;
    quad.color = quad.gradientColor = Premultiplied(color);
    return quad;
}

Quad DrawList::PlaceShape(const Affine& transform, const Shape& shape) const {
    const Affine toPixels = _view * transform;
    Quad quad = Place(toPixels, shape.rect, shape.color);
    if (quad.halfSize == Vec2(0)) return quad;

    const bool isPlainBox = shape.corners == Corners() && shape.blur <= 0 && IsUpright(quad);
    // Snapping comes before the gradient and the fill, which are worked out from the half size.
    if (isPlainBox && !shape.sprite) SnapToPixels(quad);
    const float scale = SmallerScaleOf(toPixels);
    if (!isPlainBox || shape.borderWidth > 0 || shape.fill.amount < 1) {
        quad.edge = QuadEdge::Smooth;
        quad.outset = shape.blur * scale + 1;
    }
    if (shape.sprite) {
        quad.source = QuadSource::Image;
        quad.uv = shape.sprite.uv;
    }
    if (shape.gradient) {
        const Vec2 direction = DirectionOf(shape.gradient->degrees);
        // Scaled so that the gradient runs from -0.5 to 0.5 across the shape: at 0 degrees and a
        // half width of 100 it is 1/200 to the pixel.
        quad.gradient = direction / (2 * glm::dot(glm::abs(direction), quad.halfSize));
        quad.gradientColor = Premultiplied(shape.gradient->to);
    }
    if (shape.borderWidth > 0) quad.borderColor = Premultiplied(shape.borderColor);

    const auto& [topLeft, topRight, bottomRight, bottomLeft] = shape.corners;
    const Vec4 radii = Vec4(topLeft, topRight, bottomRight, bottomLeft) * scale;
    const FillPlanes fill = PlanesOf(shape.fill, quad.halfSize);
    // No radius may exceed half the shorter side, or neighbouring corners would overlap.
    quad.values = {glm::min(radii, std::min(quad.halfSize.x, quad.halfSize.y)), Vec4(fill.a, fill.b),
                   Vec4(fill.offset, fill.bias, shape.borderWidth * scale, shape.blur * scale)};
    return quad;
}

Color32 DrawList::Premultiplied(const Color& color) const {
    // The opacity goes into the colour itself: white with an alpha of 0.5 under an opacity of 0.5
    // has 0.25 in all four channels.
    const float alpha = Clamp01(color.a * _opacity);
    return Color32::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

// Screens are stacked on opaque backdrops. What one of them hides is dropped, and clearing does its work.
bool DrawList::MergeWithBackground(const Quad& plain, const Rect& shown) {
    // True means that the quad need not be drawn. One that covers the target drops all that came
    // before it, but with a gradient it must still be drawn. A smaller one is left out only while
    // nothing lies beneath it and it matches the background.
    if (plain.color.a != 255 || plain.gradientColor.a != 255 || !IsUpright(plain)) return false;
    const bool isOneColor = plain.color == plain.gradientColor;
    if (shown == Rect{{0, 0}, _targetSize}) {
        _quads.clear();
        _batches.clear();
        _layerClips.clear();
        // An open layer goes on from here; those before it are gone.
        _layers.erase(_layers.begin(), _layers.end() - (_isLayerOpen ? 1 : 0));
        if (_isLayerOpen) _layers.back().first = 0;
        if (isOneColor) _background = plain.color.ToColor();
    }
    return isOneColor && _quads.empty() && plain.color == Color32::From(_background);
}

void DrawList::Append(const Quad& quad, const ShaderPtr& shader, const TexturePtr& image,
                      const TexturePtr& second) {
    // All three must be clear, since a gradient may start from nothing and a border may surround
    // an empty shape.
    const bool isClear = quad.color.a == 0 && quad.gradientColor.a == 0 && quad.borderColor.a == 0;
    if (isClear || !BoundsOf(quad).Overlaps(quad.clip)) return;
    const Rect shown = BoundsOf(quad).Intersection(quad.clip);
    const float area = shown.Width() * shown.Height();
    const QuadFeatures features = FeaturesOf(quad, _targetSize);
    if (!shader && features == 0 && MergeWithBackground(quad, shown)) return;

    const auto accepts = [&](const DrawBatch& batch) {
        if (batch.mesh || batch.shader != shader) return false;
        // A material samples both textures whether or not it has them, so it cannot borrow a neighbour's.
        if (shader) return batch.image.texture == image && batch.second.texture == second;
        return CanShare(batch.image, image) && CanShare(batch.second, second) &&
               IsWorthSharing(batch, features, area);
    };
    // Only the last batch is tried: joining an earlier one would paint the quad beneath those that
    // came between.
    if (_batches.empty() || !accepts(_batches.back()))
        _batches.push_back({.first = _quads.size(), .shader = shader});
    DrawBatch& batch = _batches.back();
    Use(batch.image, image);
    Use(batch.second, second);
    batch.features |= features;
    batch.area += area;
    ++batch.count;
    Push(quad);
}

void DrawList::Push(const Quad& quad) {
    _quads.push_back(quad);
    _layerClips.push_back(_clips.back().inLayer);
}

}  // namespace Engine
