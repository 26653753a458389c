// Keeps what the layers of a draw list drew, in tiles of each layer's own space, so that a layer that only
// moved is composited from them and only the part that came into view is drawn.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/render/draw_batch.h"
#include "engine/render/texture.h"

namespace Engine {

class DrawList;

class LayerCache final {
public:
    static constexpr int cTileSize = 128;
    // 16 MiB of tiles; a layer that would need more is drawn as it is.
    static constexpr int cMostTiles = 256;
    // A list that comes to rest keeps its tiles this many frames, so that the next drag starts from them.
    static constexpr int cRestingFrames = 60;

    // Clear the area, then draw the batches there. In the target's pixels.
    struct Region {
        Rect area;
        std::size_t firstBatch = 0;
        std::size_t batchCount = 0;
    };

    // What to draw into the tiles of one layer, which all lie in one texture.
    struct TileWork {
        TexturePtr target;
        std::vector<Region> regions;
        std::vector<Quad> quads;
        std::vector<DrawBatch> batches;
    };

    // The tile work comes first; then the quads and the batches, which show the tiles in the layers' place.
    struct Frame {
        std::vector<TileWork> tiles;
        std::span<const Quad> quads;
        std::span<const DrawBatch> batches;
    };

    // Tiles are kept for layers that the list shows moving, and a while for those that stopped.
    Frame Prepare(const DrawList& list);

    // Of all layers, kept in memory.
    int TileCount() const;

private:
    // Which texture, at which version, without keeping it alive: a weak pointer also keeps its address
    // from being reused.
    struct TextureSeen {
        std::weak_ptr<Texture> texture;
        std::uint64_t version = 0;

        explicit TextureSeen(const TextureUse& use) : texture(use.texture), version(use.version) {}
        bool operator==(const TextureSeen& other) const {
            return version == other.version && !texture.owner_before(other.texture) &&
                   !other.texture.owner_before(texture);
        }
    };

    // A quad as its layer drew it, with what decides its pixels besides.
    struct LayerQuad {
        Quad quad;
        Rect reach;
        TextureSeen image;
        TextureSeen second;
        std::weak_ptr<const Shader> shader;
        std::size_t batch = 0;
    };

    struct Tile {
        // In tiles of the layer.
        Vec2i place{0};
        // Layer pixels drawn from a complete set of quads, and those quads.
        Rect known;
        std::vector<LayerQuad> quads;
    };

    // The tiles in view lie in slots of one texture, by their place modulo the slots.
    struct Layer {
        TexturePtr texture;
        Vec2i slots{0};
        std::vector<Tile> tiles;
        bool isShown = false;
        int restingFrames = 0;
    };

    bool Composite(const DrawList& list, const DrawLayer& drawn, Layer& layer, std::vector<TileWork>& work);
    void AddTileWork(const DrawList& list, const Rect& place, Vec2 corner, std::vector<Rect> regions,
                     TileWork& job) const;
    void CopyBatches(const DrawList& list, std::size_t from, std::size_t to);
    void CollectLayer(const DrawList& list, const DrawLayer& layer);

    std::map<std::uintptr_t, Layer> _layers;
    std::vector<LayerQuad> _layerQuads;
    std::vector<Quad> _quads;
    std::vector<DrawBatch> _batches;
};

}  // namespace Engine
