/*
 * Draws one scene in two ways and compares the pixels: through a layer whose tiles the renderer's
 * device keeps between calls, and quad by quad through a second device. Record writes the scene to
 * the draw list, with or without the layer, and DrawCached and DrawDirectly each play it into a
 * target of their own. The order of the DrawCached calls within a test matters, since each is a
 * further frame for the cache, in which tiles may be made, reused or dropped.
 */
#include "engine/render/layer_cache.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/graphics_device.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

constexpr Vec2i cSize{300, 200};
// Two of the edges, 20.5 and 170.5, fall between pixels and two on their borders, so clipping is
// tried both ways.
constexpr Rect cViewport{{20.5f, 30}, {280, 170.5f}};

// A scrolled column of cards: shadows, borders, pictures under rounded clips, and chrome over them.
struct Content {
    Color card = Color::White();
    TexturePtr picture = Picture(Color{0.2f, 0.6f, 0.3f});
    int cards = 6;
    float clipShift = 0;
    bool hasBadge = false;

    static TexturePtr Picture(const Color& color) {
        Bitmap pixels({16, 16}, PixelFormat::Rgba, color);
        pixels.Fill({{0, 0}, {8, 8}}, Color{0.9f, 0.1f, 0.1f, 0.5f});
        return MakeTexture(std::move(pixels), {.editable = true});
    }
};

enum class As { Quads, StillLayer, MovingLayer };

void Record(DrawList& list, Vec2 offset, const Content& content, As as) {
    list.Reset(cSize, Color{0.95f, 0.95f, 1});
    // The offset is in the transform alone; the rectangles below stay the same from one scroll
    // position to the next.
    const Affine moved{{1, 0}, {0, 1}, offset};
    list.PushClip({}, cViewport);
    if (as != As::Quads) list.BeginLayer(1, moved, as == As::MovingLayer);
    for (int i = 0; i < content.cards; ++i) {
        // Two columns, 130 apart, and rows 110.5 apart: card 3 has its centre at (200, 170.5), so
        // the edges of every second row fall between pixels.
        const Rect card = Rect::FromCenter({70 + 130 * (i % 2), 60 + 110.5f * (i / 2)}, {120, 100});
        list.AddShape(moved, {.rect = card.Expanded(-4), .corners = 14, .color = {0, 0, 0, 0.3f}, .blur = 6});
        list.AddShape(moved, {.rect = card,
                              .corners = 14,
                              .color = content.card,
                              .borderWidth = 1.5f,
                              .borderColor = {0.4f, 0.4f, 0.8f}});
        // The clip is smaller than the card and cuts the picture, so clipShift changes pixels
        // although no shape has moved.
        list.PushClip(moved, Rect::FromCenter(card.Center() + Vec2(content.clipShift, 0), {100, 70}), 10);
        list.AddShape(moved, {.rect = card.Expanded(-6), .sprite = {content.picture}});
        list.PopClip();
    }
    if (content.hasBadge)
        list.AddShape(moved, {.rect = Rect::FromCenter({110, 90}, {20, 20}), .corners = 10});
    // The layer was begun inside the viewport's clip and has to end before that clip is popped.
    if (as != As::Quads) list.EndLayer();
    list.PopClip();
    // Comes after the layer, unscrolled and translucent, over the cards from y 150 down; tiles put
    // on the target too late would cover it.
    list.AddShape({}, {.rect = {{0, 150}, {300, 200}}, .corners = 20, .color = {0.2f, 0.2f, 0.6f, 0.6f}});
}

class LayerCacheTest : public testing::Test {
protected:
    // Through the renderer's device, which keeps its tiles from one call to the next.
    Bitmap DrawCached(Vec2 offset, const Content& content, As as = As::MovingLayer) {
        Record(list, offset, content, as);
        device.Draw(list, target);
        return device.Read(*target);
    }

    // Through a device of its own, without layers.
    Bitmap DrawDirectly(Vec2 offset, const Content& content) {
        Record(list, offset, content, As::Quads);
        direct.Draw(list, directTarget);
        return direct.Read(*directTarget);
    }

    // Where a clip's edge falls between pixels, drawing fades each quad there on its own, and compositing
    // the layer as a whole: those pixels may differ.
    static int LargestDifference(const Bitmap& a, const Bitmap& b) {
        // True for the one pixel that an edge cuts through: 20.5 marks column 20, whereas 30, a
        // whole number, marks none.
        const auto isOnEdge = [](int pixel, float min, float max) {
            return (std::floor(min) == pixel && std::floor(min) != min) ||
                   (std::floor(max) == pixel && std::floor(max) != max);
        };
        int largest = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                if (isOnEdge(x, cViewport.min.x, cViewport.max.x) ||
                    isOnEdge(y, cViewport.min.y, cViewport.max.y))
                    continue;
                const Color32 one = a.Pixel({x, y});
                const Color32 other = b.Pixel({x, y});
                // The worst channel of the worst pixel counts, so one wrong spot is not averaged
                // away.
                largest = std::max({largest, std::abs(one.r - other.r), std::abs(one.g - other.g),
                                    std::abs(one.b - other.b), std::abs(one.a - other.a)});
            }
        }
        return largest;
    }

    int Tiles() const { return device.Layers().TileCount(); }

    // Comes before the textures and the devices, so it is built before them and destroyed after
    // them.
    Runtime runtime;
    // Shared by both ways of drawing; Record resets it, so nothing is left over from the other.
    DrawList list;
    TexturePtr target = std::make_shared<Texture>(cSize);
    TexturePtr directTarget = std::make_shared<Texture>(cSize);
    GraphicsDevice& device = Renderer::Current().Device();
    GraphicsDevice direct{{}};
};

TEST_F(LayerCacheTest, AMovingLayerLooksAsIfDrawnDirectly) {
    // Across tile edges, by a little and by a lot, along both axes at once, and back to where it was.
    const Vec2 offsets[] = {{0, 0}, {0, -13}, {-3, -20}, {-3, -27}, {0, -140}, {0, -160}, {5, 40}, {0, -13}};
    const Content content;
    std::vector<Bitmap> expected;
    // The expected pictures are all made first, so the cached frames below follow one another
    // directly.
    for (const Vec2 offset : offsets) expected.push_back(DrawDirectly(offset, content));
    for (std::size_t i = 0; i < std::size(offsets); ++i) {
        SCOPED_TRACE(testing::Message() << "offset " << offsets[i].x << ", " << offsets[i].y);
        // Blending through a tile rounds once more than drawing straight to the target, hence a
        // tolerance of 2 out of 255.
        EXPECT_LE(LargestDifference(DrawCached(offsets[i], content), expected[i]), 2);
        // Shows that tiles were really in use; without them the pictures would agree and prove
        // nothing.
        EXPECT_GT(Tiles(), 0);
    }
}

TEST_F(LayerCacheTest, AChangeOfContentIsDrawnAgain) {
    const struct {
        const char* name;
        void (*change)(Content&);
    } cases[] = {
        {"a card's colour", [](Content& content) { content.card = Color{1, 0.8f, 0.8f}; }},
        {"a badge arrives", [](Content& content) { content.hasBadge = true; }},
        {"cards go", [](Content& content) { content.cards = 1; }},
        {"the picture loads",
         [](Content& content) { content.picture = Content::Picture(Color{0.1f, 0.1f, 0.9f}); }},
        {"a clip moves", [](Content& content) { content.clipShift = 7; }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Content content;
        DrawCached({0, 40}, content);
        // Two moving frames leave tiles of the old content. The change is then drawn at the same
        // offset as the second, so content is all that differs, and a tile used again by mistake
        // would show.
        DrawCached({0, 45}, content);
        change(content);
        const Bitmap expected = DrawDirectly({0, 45}, content);
        EXPECT_LE(LargestDifference(DrawCached({0, 45}, content), expected), 2);
    }
}

TEST_F(LayerCacheTest, TilesGoWhenTheLayerRestsAWhileOrGoes) {
    const Content content;
    DrawCached({0, 0}, content);
    EXPECT_GT(Tiles(), 0);
    const Bitmap expected = DrawDirectly({0, 9}, content);
    EXPECT_LE(LargestDifference(DrawCached({0, 9}, content, As::StillLayer), expected), 2);
    EXPECT_GT(Tiles(), 0);
    // With the still frame above, this makes cRestingFrames of them: for a value of 3, one above
    // and two here. The tiles last through these and go with the next.
    for (int frame = 1; frame < LayerCache::cRestingFrames; ++frame)
        DrawCached({0, 9}, content, As::StillLayer);
    EXPECT_GT(Tiles(), 0);
    DrawCached({0, 9}, content, As::StillLayer);
    EXPECT_EQ(Tiles(), 0);

    DrawCached({0, 0}, content);
    // A frame in which the layer does not appear drops its tiles at once, without the wait.
    DrawCached({0, 0}, content, As::Quads);
    EXPECT_EQ(Tiles(), 0);
}

// The tiles kept at rest were drawn before the content changed; the next drag must not show them as they
// were.
TEST_F(LayerCacheTest, AChangeAtRestIsDrawnWhenTheLayerMovesAgain) {
    Content content;
    DrawCached({0, 40}, content);
    DrawCached({0, 40}, content, As::StillLayer);
    content.picture = Content::Picture(Color{0.1f, 0.1f, 0.9f});
    content.card = Color{1, 0.8f, 0.8f};
    // The change first appears in a still frame. A cache that compared the content with the
    // previous frame alone would find no difference at the next move, and show the old tiles.
    DrawCached({0, 40}, content, As::StillLayer);
    // Moved by 5 from where the tiles were made, so they could be shifted and used again if their
    // content still held.
    const Bitmap expected = DrawDirectly({0, 45}, content);
    EXPECT_LE(LargestDifference(DrawCached({0, 45}, content), expected), 2);
}

}  // namespace
}  // namespace Engine
