/*
 * Replaces the moving layers of a draw list with quads that show cached tiles, and works out which
 * parts of those tiles must be drawn first. Prepare walks the layers in order, copying what lies
 * between them and handing each moving one to Composite. That shifts the layer's quads into its
 * own space with CollectLayer, compares them tile by tile with those of the last time, and gives
 * the stale regions to AddTileWork. A layer that cannot be composited is copied as it is. The
 * copied quads and batches live in members that the next Prepare clears, so a frame must be used
 * before then.
 */
#include "engine/render/layer_cache.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <ranges>
#include <utility>

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

// A float, so that tile numbers round down below zero too: -10 / 128 floors to -1, where integer
// division would give 0.
constexpr float cTile = LayerCache::cTileSize;
// A layer's own clips, in its space, reach no further, so that an unclipped quad compares equal wherever the
// layer has moved.
const Rect cLayerReach{Vec2(-1 << 20), Vec2(1 << 20)};
// Moving a layer by whole pixels may still change its quads by rounding.
constexpr float cSamePlace = 1.0f / 64;

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

void Move(Quad& quad, Vec2 by) {
    quad.center += by;
    quad.clip = Moved(quad.clip, by);
    // Without a radius the rounded clip stays put. Shifting it by an offset that changes each
    // frame would make equal quads differ.
    if (quad.clipRadius > 0) quad.roundedClip = Moved(quad.roundedClip, by);
}

bool IsNear(Vec2 a, Vec2 b) {
    // The limit counts as near: 10 and 10.015625 match, 10 and 10.02 do not.
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(cSamePlace)));
}

bool IsNear(const Rect& a, const Rect& b) {
    return IsNear(a.min, b.min) && IsNear(a.max, b.max);
}

bool HasSameBytes(const Quad& a, const Quad& b, std::size_t from, std::size_t to) {
    const auto* left = reinterpret_cast<const std::byte*>(&a);
    const auto* right = reinterpret_cast<const std::byte*>(&b);
    return std::memcmp(left + from, right + from, to - from) == 0;
}

// The positions may differ slightly, all other bytes must match. This leans on the order of fields
// in Quad: one added between `clip` and `gradient` would go uncompared.
bool LooksAlike(const Quad& a, const Quad& b) {
    return IsNear(a.center, b.center) && IsNear(a.clip, b.clip) && IsNear(a.roundedClip, b.roundedClip) &&
           HasSameBytes(a, b, 0, offsetof(Quad, center)) &&
           HasSameBytes(a, b, offsetof(Quad, halfSize), offsetof(Quad, clip)) &&
           HasSameBytes(a, b, offsetof(Quad, gradient), sizeof(Quad));
}

// The parts of `whole` outside `kept`, which lies within it.
std::vector<Rect> Outside(const Rect& whole, const Rect& kept) {
    if (kept.IsEmpty()) return {whole};
    // Two strips across the full width, then what is left beside `kept`. They do not overlap, so
    // no pixel is drawn twice. With `whole` from 0 to 10 both ways and `kept` from 2 to 8 in x and
    // 0 to 10 in y, the first two are empty and strips from 0 to 2 and from 8 to 10 in x remain.
    const Rect parts[] = {
        {whole.min, {whole.max.x, kept.min.y}},
        {{whole.min.x, kept.max.y}, whole.max},
        {{whole.min.x, kept.min.y}, {kept.min.x, kept.max.y}},
        {{kept.max.x, kept.min.y}, {whole.max.x, kept.max.y}},
    };
    std::vector<Rect> outside;
    for (const Rect& part : parts) {
        if (!part.IsEmpty()) outside.push_back(part);
    }
    return outside;
}

}  // namespace

LayerCache::Frame LayerCache::Prepare(const DrawList& list) {
    // Layers that are not marked again during this call are forgotten below, tiles and all.
    for (auto& [id, layer] : _layers) layer.isShown = false;
    Frame frame{.quads = list.Quads(), .batches = list.Batches()};
    _quads.clear();
    _batches.clear();
    bool isComposited = false;
    std::size_t done = 0;
    for (const DrawLayer& drawn : list.Layers()) {
        // Layers must come in the order of their quads, without overlap, as `done` only moves
        // forward.
        CopyBatches(list, done, drawn.first);
        done = drawn.first + drawn.count;
        if (drawn.isMoving && Composite(list, drawn, _layers[drawn.id], frame.tiles)) {
            isComposited = true;
        } else {
            CopyBatches(list, drawn.first, done);
            // Looked up with find, so that a layer which never moved gets no entry. Counting
            // starts at 1 on the first frame at rest, so the tiles last through frame 60 and go on
            // the 61st.
            if (const auto resting = _layers.find(drawn.id); resting != _layers.end() && !drawn.isMoving)
                resting->second.isShown = ++resting->second.restingFrames <= cRestingFrames;
        }
    }
    std::erase_if(_layers, [](const auto& item) { return !item.second.isShown; });
    // The frame still refers to the list's own quads, so the copies made so far are simply left
    // unused.
    if (!isComposited) return frame;
    CopyBatches(list, done, list.Quads().size());
    frame.quads = _quads;
    frame.batches = _batches;
    return frame;
}

int LayerCache::TileCount() const {
    int count = 0;
    for (const auto& [id, layer] : _layers) count += layer.slots.x * layer.slots.y;
    return count;
}

bool LayerCache::Composite(const DrawList& list, const DrawLayer& drawn, Layer& layer,
                           std::vector<TileWork>& work) {
    const auto inLayer = [&](const DrawBatch& batch) {
        return batch.first < drawn.first + drawn.count && batch.first + batch.count > drawn.first;
    };
    // A mesh's coverage is drawn for the whole target, not for a tile.
    if (std::ranges::any_of(list.Batches(),
                            [&](const DrawBatch& batch) { return batch.mesh && inLayer(batch); }))
        return false;

    const Vec2 offset = drawn.offset;
    // From here on rectangles are in the layer's space, where its content keeps its place while
    // `offset` changes.
    const Rect view = Moved(drawn.clip, -offset);
    // The pixels that show some of the view, and those wholly inside it: only theirs are all in the list.
    const Rect touched{glm::floor(view.min), glm::ceil(view.max)};
    // A view from 10.3 to 200.6 touches pixels 10 to 201 and wholly covers 11 to 200. The pixels
    // at the edge are redrawn each time and never counted as known.
    const Rect inside{glm::ceil(view.min), glm::floor(view.max)};
    if (touched.IsEmpty()) return false;
    const Vec2i low(glm::floor(touched.min / cTile));
    // Exclusive: touching 10 to 201 gives tiles 0 and 1, with `high` at 2.
    const Vec2i high(glm::ceil(touched.max / cTile));
    // A span of the view's length meets at most one tile more than it would fill.
    const Vec2i slots = Vec2i(glm::ceil(touched.Size() / cTile)) + 1;
    layer.isShown = true;
    // Set before the tile limit is tested, so a layer over the limit keeps its entry though it is
    // drawn directly.
    layer.restingFrames = 0;
    if (layer.slots != slots) {
        layer.texture = nullptr;
        // Zeroed before counting, so that the layer's old tiles do not count against its new ones.
        // If the limit refuses them, the sizes differ again next time and it retries.
        layer.slots = Vec2i(0);
        if (TileCount() + slots.x * slots.y > cMostTiles) return false;
        layer.texture = std::make_shared<Texture>(slots * cTileSize);
        layer.slots = slots;
        // A place that no tile in view has, so every slot is taken for stale at first.
        layer.tiles.assign(slots.x * slots.y, Tile{.place = Vec2i(INT_MIN)});
    }
    CollectLayer(list, drawn);

    const auto touching = [](const Rect& area) {
        return [area](const LayerQuad& quad) { return quad.reach.Overlaps(area); };
    };
    // The batch index is left out, since it only points into the list of one frame.
    const auto same = [](const LayerQuad& a, const LayerQuad& b) {
        const bool isSameShader = !a.shader.owner_before(b.shader) && !b.shader.owner_before(a.shader);
        return a.image == b.image && a.second == b.second && isSameShader && LooksAlike(a.quad, b.quad);
    };
    const Vec2 textureSize = Vec2(slots) * cTile;
    TileWork job{.target = layer.texture};
    // The reference holds through the loop because nothing there adds to `_batches`.
    DrawBatch& composite =
        _batches.emplace_back(DrawBatch{.first = _quads.size(),
                                        .features = QuadFeature::cImage | QuadFeature::cClipped,
                                        .image = {layer.texture, layer.texture->Version()}});
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Rect place{Vec2(x, y) * cTile, Vec2(x + 1, y + 1) * cTile};
            // The second modulo brings negative tiles into range: with 3 slots, tile -1 goes to
            // slot 2. Tiles in view at once get different slots, as there are at least as many
            // slots as tiles each way.
            const Vec2i slot{(x % slots.x + slots.x) % slots.x, (y % slots.y + slots.y) % slots.y};
            Tile& tile = layer.tiles[slot.y * slots.x + slot.x];
            // The slot held another tile, so its known area and quads say nothing about this one.
            if (tile.place != Vec2i(x, y)) tile = {.place = {x, y}};

            Rect unchanged = tile.known.Intersection(place.Intersection(inside));
            if (!unchanged.IsEmpty()) {
                auto before = tile.quads | std::views::filter(touching(unchanged));
                auto now = _layerQuads | std::views::filter(touching(unchanged));
                // Compared in drawing order. One quad added, removed, changed or reordered within
                // the area makes all of it stale.
                if (!std::ranges::equal(before, now, same)) unchanged = {};
            }
            const Vec2 corner = Vec2(slot) * cTile;
            // If 128 to 200 is known in x and the view now reaches 250, only the strip from 200 to
            // 250 is drawn, provided the rows are the same.
            if (std::vector<Rect> regions = Outside(place.Intersection(touched), unchanged); !regions.empty())
                AddTileWork(list, place, corner, std::move(regions), job);
            // Only what is in view now, even if more was known before: the list need not hold the
            // quads outside the view, so there would be nothing to compare later.
            tile.known = place.Intersection(inside);
            tile.quads.clear();
            std::ranges::copy(_layerQuads | std::views::filter(touching(tile.known)),
                              std::back_inserter(tile.quads));

            const Color32 white = Color32::From(Color::White());
            const Rect shown = Moved(place, offset).Intersection(drawn.clip);
            composite.area += shown.Width() * shown.Height();
            ++composite.count;
            // Placed by `offset`, which may be fractional, and cut to the layer's clip. Slot 1 of
            // 3 samples from 1/3 to 2/3 of the texture.
            _quads.push_back({.center = offset + place.Center(),
                              .halfSize = Vec2(cTile / 2),
                              .uv = {corner / textureSize, (corner + cTile) / textureSize},
                              .clip = drawn.clip,
                              .color = white,
                              .gradientColor = white,
                              .source = QuadSource::Image});
        }
    }
    _layerQuads.clear();
    if (!job.regions.empty()) work.push_back(std::move(job));
    return true;
}

// The quads that reach the regions, moved from the tile's place in the layer to its slot in the texture.
void LayerCache::AddTileWork(const DrawList& list, const Rect& place, Vec2 corner, std::vector<Rect> regions,
                             TileWork& job) const {
    const Vec2 shift = corner - place.min;
    // Clipped to the slot, with a margin that keeps its edge pixels whole; the scissor keeps to the slot.
    const Rect slot = Moved(place, shift).Expanded(2);
    const std::size_t firstBatch = job.batches.size();
    std::size_t batch = SIZE_MAX;
    for (const LayerQuad& quad : _layerQuads) {
        const auto reaches = [&](const Rect& region) { return quad.reach.Overlaps(region); };
        if (!std::ranges::any_of(regions, reaches)) continue;
        // A new batch starts when the source batch changes. SIZE_MAX matches none, so each tile
        // begins its own: quads from batches 4, 4 and 7 give two batches, of 2 and 1.
        if (std::exchange(batch, quad.batch) != quad.batch) {
            DrawBatch& added = job.batches.emplace_back(list.Batches()[quad.batch]);
            // Its own clips may cut it where the screen's edge did not.
            added.features |= QuadFeature::cClipped;
            added.first = job.quads.size();
            added.count = 0;
        }
        Quad& moved = job.quads.emplace_back(quad.quad);
        Move(moved, shift);
        moved.clip = moved.clip.Intersection(slot);
        ++job.batches.back().count;
    }
    // The regions of a tile share its batches, which are drawn once per region. If no quad reaches
    // them the count is 0 and they are only cleared.
    for (const Rect& region : regions)
        job.regions.push_back({Moved(region, shift), firstBatch, job.batches.size() - firstBatch});
}

void LayerCache::CopyBatches(const DrawList& list, std::size_t from, std::size_t to) {
    for (const DrawBatch& batch : list.Batches()) {
        // Keeps the part of the batch within the range: quads 10 to 20 with `from` 15 become a
        // batch of 5, renumbered to where they land in `_quads`.
        const std::size_t first = std::max(batch.first, from);
        const std::size_t end = std::min(batch.first + batch.count, to);
        if (first >= end) continue;
        DrawBatch& copy = _batches.emplace_back(batch);
        copy.first = _quads.size();
        copy.count = end - first;
        _quads.insert(_quads.end(), list.Quads().begin() + static_cast<std::ptrdiff_t>(first),
                      list.Quads().begin() + static_cast<std::ptrdiff_t>(end));
    }
}

// In the layer's own space, clipped only by its own clips.
void LayerCache::CollectLayer(const DrawList& list, const DrawLayer& layer) {
    _layerQuads.clear();
    const auto batches = list.Batches();
    std::size_t batch = 0;
    for (std::size_t index = layer.first; index < layer.first + layer.count; ++index) {
        while (batches[batch].first + batches[batch].count <= index) ++batch;
        const Rect& ownClip = list.LayerClips()[index];
        LayerQuad& quad = _layerQuads.emplace_back(LayerQuad{.quad = list.Quads()[index],
                                                             .image = TextureSeen(batches[batch].image),
                                                             .second = TextureSeen(batches[batch].second),
                                                             .shader = batches[batch].shader,
                                                             .batch = batch});
        // Taken before the quad is moved, as its bounds and `ownClip` still include the offset.
        // The extra pixel keeps quads that only graze an area.
        quad.reach = Moved(BoundsOf(quad.quad).Intersection(ownClip), -layer.offset).Expanded(1);
        Move(quad.quad, -layer.offset);
        // Replaces the clip that Move has just shifted, which the screen may have cut.
        quad.quad.clip = Moved(ownClip, -layer.offset).Intersection(cLayerReach);
    }
}

}  // namespace Engine
