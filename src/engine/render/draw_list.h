// Everything one frame draws, back to front. Filling it needs no graphics context.
#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_batch.h"
#include "engine/render/shape.h"

namespace Engine {

// Each `transform` leads from the thing's own units to the world, and the view from there to the target's
// pixels, counted from the lower left. Whatever lies outside the clip is dropped at once.
class DrawList final {
public:
    explicit DrawList(Vec2i targetSize = {0, 0}, const Color& background = Color::Clear());

    // Empties the list and keeps its memory.
    void Reset(Vec2i targetSize, const Color& background);

    void SetView(const Affine& worldToPixels) { _view = worldToPixels; }
    const Affine& View() const { return _view; }

    // Multiplies the alpha of all that follows.
    void SetOpacity(float opacity) { _opacity = opacity; }
    float Opacity() const { return _opacity; }

    // Clips nest and are always upright. Of several rounded ones, only the innermost keeps its corners.
    void PushClip(const Affine& transform, const Rect& rect, float cornerRadius = 0);
    void PopClip();
    // What is recorded in between moves as one with `transform`, which is best on whole pixels while it
    // moves: moving it by less than a pixel means drawing it afresh. A layer inside another, or under rounded
    // corners that stay put, is only plain quads.
    void BeginLayer(std::uintptr_t id, const Affine& transform, bool isMoving);
    void EndLayer();
    bool IsVisible(const Affine& transform, const Rect& rect) const;

    void AddShape(const Affine& transform, const Shape& shape);
    // Covers all that the clip allows in the shape's colour, except the shape itself.
    void AddCutout(const Affine& transform, const Shape& hole);
    void AddMaterial(const Affine& transform, const Rect& rect, const Sprite& sprite, const Color& tint,
                     const Material& material);
    void AddMesh(const Affine& transform, const MeshPtr& mesh, const Color& color);
    // For the text module, which places glyphs on the pixel grid itself: the view is not applied.
    void AddGlyph(const Affine& toPixels, const Rect& rect, const Sprite& glyph, const Color& color,
                  QuadSource source);

    Vec2i TargetSize() const { return _targetSize; }
    const Color& Background() const { return _background; }
    std::span<const Quad> Quads() const { return _quads; }
    std::span<const DrawBatch> Batches() const { return _batches; }
    int DrawCalls() const;
    std::span<const DrawLayer> Layers() const { return _layers; }
    // One for each quad: the clip that its layer's own clips make, in pixels.
    std::span<const Rect> LayerClips() const { return _layerClips; }

    // Whether drawing either would give the same pixels.
    bool LooksLike(const DrawList& other) const;

private:
    struct Clip {
        Rect rect;
        Rect rounded;
        float radius = 0;
        // Only the clips inside the open layer.
        Rect inLayer;
    };

    Quad Place(const Affine& toPixels, const Rect& rect, const Color& color) const;
    Quad PlaceShape(const Affine& transform, const Shape& shape) const;
    Color32 Premultiplied(const Color& color) const;
    bool MergeWithBackground(const Quad& plain, const Rect& shown);
    void Append(const Quad& quad, const ShaderPtr& shader, const TexturePtr& image, const TexturePtr& second);
    void Push(const Quad& quad);

    Vec2i _targetSize{0};
    Color _background;
    Affine _view;
    float _opacity = 1;
    std::vector<Clip> _clips;
    std::vector<Quad> _quads;
    std::vector<DrawBatch> _batches;
    std::vector<DrawLayer> _layers;
    std::vector<Rect> _layerClips;
    int _layerDepth = 0;
    bool _isLayerOpen = false;
};

}  // namespace Engine
