/*
 * Draws shapes, meshes, materials and textures into a small off-screen canvas and checks the
 * pixels, mostly by the area they cover, along with the draw calls and uploads spent on them. A
 * test fills the fixture's draw list, looks at its quads or batches while they are there, and then
 * calls Draw, which renders the list and empties it for the next picture. Several tests draw the
 * same thing in two ways and compare the results. The last two go through scene objects instead,
 * with cameras, sprites and a display that counts the frames it is given.
 */
#include "engine/render/renderer.h"

#include <numeric>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/compute_program.h"
#include "engine/render/display.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/object.h"
#include "engine/text/text_layout.h"
#include "support/frames.h"

namespace Engine {
namespace {

constexpr Color cRed{1, 0, 0};
constexpr Color cBlue{0, 0, 1};
constexpr Rect cWhole{{0, 0}, {40, 40}};

// The list and the canvas must have the same size. A test that wants another one resets the list
// first and then makes a new canvas from its TargetSize, which Draw keeps from there on.
class RendererTest : public testing::Test {
protected:
    Bitmap Draw() {
        Renderer::Current().Render(list, canvas);
        // The list starts over on a transparent background, so the next drawing shows only what is
        // added after this. A test that needs another background has to reset the list itself
        // before each drawing, and quads, batches and draw calls have to be checked before Draw.
        list.Reset(list.TargetSize(), Color::Clear());
        return canvas->ReadPixels();
    }

    // In pixels.
    static float CoveredArea(const Bitmap& bitmap) {
        // Alpha counts as the covered fraction of a pixel: two edge pixels of 128 and 127 add up
        // to one whole pixel.
        const Bitmap alpha = bitmap.Converted(PixelFormat::Alpha);
        float area = 0;
        for (const std::uint8_t value : alpha.Bytes()) area += static_cast<float>(value) / 255;
        return area;
    }

    static SpriteRenderer& AddSquare(const Color& color, int side) {
        return Object::Create("Square").Add<SpriteRenderer>(
            Sprite{MakeTexture(Bitmap(Vec2i(side), PixelFormat::Rgb, color))}, 1.0f);
    }

    // Members are destroyed in reverse order, so the runtime outlives the list and the canvas. The
    // list comes before the canvas because it gives the canvas its size.
    Runtime runtime;
    DrawList list{{40, 40}};
    TexturePtr canvas = std::make_shared<Texture>(list.TargetSize());
};

TEST_F(RendererTest, ShapesCoverTheirExactArea) {
    // The disc has a radius of 20, half the side of the 40 by 40 square, even where a case asks
    // for corners of 99. Its area is about 1257.
    constexpr float cDisc = 3.14159f * 400;
    const struct {
        const char* name;
        Shape shape;
        // The areas follow from the disc and the square of 1600. One rounded corner leaves three
        // squares of 400 and a quarter of the disc, about 1514. The ring loses an inner disc of
        // half the radius, which is a quarter of the area. The hairline is only 0.3 high, but is
        // expected to fill one whole row of 40 pixels.
        float area;
        // Rows count upwards: the bar that fills a quarter from the top covers row 35 and not row
        // 25.
        Vec2i inside, outside;
    } cases[] = {
        {"disc", {.rect = cWhole, .corners = 99}, cDisc, {20, 20}, {1, 1}},
        {"one corner", {.rect = cWhole, .corners = {20, 0, 0, 0}}, 1200 + cDisc / 4, {1, 1}, {1, 38}},
        {"hairline", {.rect = {{0, 10.1f}, {40, 10.4f}}}, 40, {5, 10}, {5, 9}},
        {"ring",
         {.rect = cWhole, .corners = 20, .color = Color::Clear(), .borderWidth = 10, .borderColor = cRed},
         cDisc * 0.75f,
         {3, 20},
         {20, 20}},
        {"bar", {.rect = cWhole, .fill = {FillMethod::FromTop, 0.25f}}, 400, {20, 35}, {20, 25}},
        {"quarter", {.rect = cWhole, .fill = {FillMethod::Clockwise, 0.25f}}, 400, {30, 30}, {10, 30}},
        {"three quarters",
         {.rect = cWhole, .fill = {FillMethod::Anticlockwise, 0.75f}},
         1200,
         {10, 30},
         {30, 30}},
    };
    for (const auto& [name, shape, area, inside, outside] : cases) {
        SCOPED_TRACE(name);
        list.AddShape({}, shape);
        const Bitmap drawn = Draw();
        EXPECT_NEAR(CoveredArea(drawn), area, 3);
        EXPECT_EQ(drawn.Pixel(inside).a, 255);
        EXPECT_EQ(drawn.Pixel(outside).a, 0);
    }

    // The two clips together leave the left half of the disc, about 628. Of the cutout's 20 by 20
    // hole only the half left of x = 20 lies in there, which takes 200 away.
    list.PushClip({}, cWhole, 20);
    list.PushClip({}, {{0, 0}, {20, 40}});
    list.AddCutout({}, {.rect = {{10, 10}, {30, 30}}});
    EXPECT_NEAR(CoveredArea(Draw()), cDisc / 2 - 200, 3);
}

TEST_F(RendererTest, AMeshThinnerThanAPixelKeepsItsWeightWhereTrianglesOverlap) {
    // A band 40 wide and 0.5 high, so 20 in area. The third triangle is the first one again in
    // reverse order, and must not add weight where it lies over it.
    const auto line = std::make_shared<Mesh>(std::vector<Vec2>{{0, 5}, {40, 25}, {40, 25.5f}, {0, 5.5f}},
                                             std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 2, 1, 0});
    list.AddMesh({}, line, Color::Black());
    EXPECT_NEAR(CoveredArea(Draw()), 20, 1);
    // Half the width gives half the area, while the band stays as thin as before.
    list.AddMesh(Affine::From({0, 0}, 0, {0.5f, 1}), line, Color::Black());
    EXPECT_NEAR(CoveredArea(Draw()), 10, 1);
    // Indices 1 and 2 point past the only vertex.
    EXPECT_THROW(Mesh({{0, 0}}, {0, 0, 1}), std::invalid_argument);
}

TEST_F(RendererTest, AThousandImagesAndLabelsShareOneDrawCall) {
    TextureAtlas atlas(PixelFormat::Rgba, 256);
    for (int i = 0; i < 1000; ++i) {
        list.PushClip({}, cWhole, 4);
        list.AddShape({}, {.rect = cWhole, .corners = 8, .blur = 3});
        list.AddShape({},
                      {.rect = cWhole, .sprite = atlas.Add(Bitmap({4, 3 + i % 3}, PixelFormat::Rgba, cRed))});
        TextLayout(std::to_string(i), {}).Draw(list, {}, cWhole, cBlue);
        list.PopClip();
    }
    // Each round adds two shapes and the digits of its number. The numbers 0 to 999 have 2890
    // digits, so with the 2000 shapes there are well over 4000 quads.
    EXPECT_GT(list.Quads().size(), 4000U);
    EXPECT_EQ(list.DrawCalls(), 1);
}

// The least that each shape needs of the shader, in a batch of its own, against all of it in a shared one.
TEST_F(RendererTest, LargeShapesLookTheSameWithOnlyTheFeaturesTheyNeed) {
    constexpr Rect cLarge{{0, 0}, {200, 200}};
    list.Reset({200, 200}, Color::Clear());
    canvas = std::make_shared<Texture>(list.TargetSize());
    const Sprite sprite{MakeTexture(Bitmap({2, 2}, PixelFormat::Rgb, cBlue))};
    for (const Shape& shape : {Shape{.rect = cLarge, .color = cRed.WithAlpha(0.5f)},
                               Shape{.rect = cLarge, .corners = 40, .blur = 6},
                               Shape{.rect = cLarge, .corners = 40, .sprite = sprite},
                               Shape{.rect = cLarge, .borderWidth = 9, .borderColor = cRed},
                               Shape{.rect = cLarge, .fill = {.amount = 0.3f}}}) {
        list.AddShape({}, shape);
        // Guards the premise of the test: the whole shape must be large enough for a batch of its
        // own, and each strip below small enough not to be. If cSmallArea moves out of that range,
        // both drawings would take the same way and the comparison would show nothing.
        ASSERT_GE(list.Batches()[0].area, cSmallArea);
        const Bitmap alone = Draw();

        for (float y = 0; y < 200; y += 50) {
            // Four strips of 50 rows make up the height of 200. The clip cuts the shape instead of
            // resizing it, so corners, blur and fill stay where they are in the whole one.
            list.PushClip({}, {{0, y}, {200, y + 50}});
            list.AddShape({}, shape);
            list.PopClip();
            ASSERT_LT(list.Batches()[0].area, cSmallArea);
            const PixelRect strip{{0, static_cast<int>(y)}, {200, 50}};
            const Bitmap drawn = Draw().Cropped(strip);
            EXPECT_NEAR(CoveredArea(drawn), CoveredArea(alone.Cropped(strip)), 1);
        }
    }
}

TEST_F(RendererTest, AnOpaqueBackdropDropsWhatItHides) {
    list.AddShape({}, {.rect = cWhole, .corners = 8, .color = cRed});
    list.AddShape({}, {.rect = cWhole, .color = cBlue.WithAlpha(0.9f)});
    list.AddShape({}, {.rect = {{0, 0}, {40, 39}}, .color = cBlue});
    // Nothing may be dropped yet: the second shape lets some of the red through, and the third
    // leaves row 39 open.
    EXPECT_EQ(list.Quads().size(), 3U);

    list.AddShape({}, {.rect = cWhole, .color = cBlue});
    // The opaque shape over the whole target hides all the others and takes no draw call itself,
    // yet its colour must still arrive. The pixel checked is in row 39, which the third shape did
    // not reach.
    EXPECT_EQ(list.DrawCalls(), 0);
    EXPECT_EQ(Draw().Pixel({0, 39}), Color32::From(cBlue));
}

TEST_F(RendererTest, AMeshPartlyInViewShowsAllOfThatPart) {
    std::vector<Vec2> vertices;
    for (float x = -300; x < 300; ++x) {
        // Columns of two triangles, of which every second hundred lies out of view.
        const float y = static_cast<int>(x + 380) / 100 % 2 == 1 ? 0 : 100;
        vertices.insert(vertices.end(),
                        {{x, y}, {x + 1, y}, {x, y + 10}, {x + 1, y}, {x + 1, y + 10}, {x, y + 10}});
    }
    std::vector<std::uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    list.AddMesh({}, std::make_shared<Mesh>(vertices, indices), Color::Black());
    // Of the columns in view, x = 0 to 19 lie at y = 0 and those from 20 on at y = 100, above the
    // target. For example, (19 + 380) / 100 is 3, which is odd, and (20 + 380) / 100 is 4. That
    // leaves 20 columns 10 high, or 200.
    EXPECT_NEAR(CoveredArea(Draw()), 200, 1);
}

// Spokes, each thinner than a pixel, across tiles and their edges.
MeshPtr MakeSpokes() {
    std::vector<Vec2> vertices;
    std::vector<std::uint32_t> indices;
    for (int spoke = 0; spoke < 24; ++spoke) {
        // 23 steps of 0.27 come to 6.21, just short of a full turn, so no two spokes share a
        // direction.
        const float angle = static_cast<float>(spoke) * 0.27f;
        const Vec2 along{std::cos(angle), std::sin(angle)};
        // This is half the width: the spokes are 0.4 to 0.8 units wide, in five steps.
        const Vec2 across = Vec2(-along.y, along.x) * (0.2f + 0.05f * static_cast<float>(spoke % 5));
        // Taken before the insertion, as the indices of this spoke count from its own first
        // vertex.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // The spokes start 10 units out, clear of the centre where they would run into each other,
        // and are long enough to stay in view after the farthest pan below.
        vertices.insert(vertices.end(), {along * 10.0f - across, along * 2000.0f - across,
                                         along * 2000.0f + across, along * 10.0f + across});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return std::make_shared<Mesh>(vertices, indices);
}

TEST_F(RendererTest, APannedMeshShowsWhatAFreshDrawingShows) {
    list.Reset({300, 280}, Color::Clear());
    canvas = std::make_shared<Texture>(list.TargetSize());
    const MeshPtr spokes = MakeSpokes();
    const Vec2 start{140, 130};
    const auto drawAt = [&](const MeshPtr& mesh, Vec2 position) {
        list.AddMesh(Affine::From(position, 0, Vec2(1.3f)), mesh, Color::Black());
        return Draw().Converted(PixelFormat::Alpha);
    };
    const auto largestDifference = [](const Bitmap& one, const Bitmap& other) {
        int largest = 0;
        // The bytes are widened to int before the subtraction, so a difference can be negative.
        // Both bitmaps must have the same size and format.
        for (std::size_t i = 0; i < one.Bytes().size(); ++i)
            largest = std::max(largest, std::abs(one.Bytes()[i] - other.Bytes()[i]));
        return largest;
    };
    const struct {
        const char* name;
        // Counted from the start, not from the case before, so that the fourth case returns to the
        // first view. The cases still depend on their order, since each begins with what the
        // earlier ones have drawn of the same mesh.
        Vec2 pan;
        // A sample on a triangle's edge may fall the other way than in a fresh drawing.
        int largestDifference;
    } cases[] = {
        {"by whole pixels", {13, -7}, 17},
        {"beyond a tile", {-263, 141}, 17},
        {"far beyond the first view", {-1500, 0}, 17},
        {"back", {0, 0}, 1},
        {"by a fraction, then still", {5.5f, 2.25f}, 1},
    };
    // Gives the first case a drawing to pan away from.
    drawAt(spokes, start);
    for (const auto& [name, pan, largest] : cases) {
        SCOPED_TRACE(name);
        const Bitmap panned = drawAt(spokes, start + pan);
        // Has to be asked before the next drawing, which may change the answer.
        const bool isApproximate = Renderer::Current().Device().IsApproximate();
        // A mesh of its own is drawn afresh.
        const Bitmap fresh = drawAt(std::make_shared<Mesh>(*spokes), start + pan);
        EXPECT_NEAR(CoveredArea(panned), CoveredArea(fresh), CoveredArea(fresh) * 0.005f);
        // An approximate picture is held only to its total area. Drawn once more in the same
        // place, it must match the fresh one closely and no longer count as approximate.
        if (!isApproximate) {
            EXPECT_LE(largestDifference(panned, fresh), largest);
            continue;
        }
        EXPECT_LE(largestDifference(drawAt(spokes, start + pan), fresh), largest);
        EXPECT_FALSE(Renderer::Current().Device().IsApproximate());
    }
}

// The quads under a mesh have it painted over them in their own passes. Cut into strips too small for that,
// the same quads show what each pass drawn on its own would show.
TEST_F(RendererTest, AMeshPaintedOverTheQuadsBeneathItLooksAsInAPassOfItsOwn) {
    list.Reset({300, 280}, Color::White());
    canvas = std::make_shared<Texture>(list.TargetSize());
    Bitmap pattern({16, 16}, PixelFormat::Rgba);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            pattern.SetPixel({x, y}, Color32{static_cast<std::uint8_t>(x * 16),
                                             static_cast<std::uint8_t>(y * 16), 90, 255});
    }
    const Sprite image{MakeTexture(pattern)};
    // From back to front: a picture, a small mark on it, half of it covered, a mark on that, and more quads
    // large enough to paint the mesh over than there are places, the later ones smaller.
    const Shape shapes[] = {
        {.rect = {{10.3f, 7.6f}, {290.2f, 270.5f}}, .sprite = image},
        {.rect = {{50, 50}, {80, 75.5f}}, .color = cRed.WithAlpha(0.7f)},
        {.rect = {{150.5f, 100.25f}, {310, 290}}, .color = cBlue.WithAlpha(0.6f), .sprite = image},
        {.rect = {{200.2f, 180}, {230, 205.7f}}, .color = cRed},
        {.rect = {{12, 110}, {80, 178}}, .color = cRed.WithAlpha(0.3f)},
        {.rect = {{80.5f, 110}, {147, 176}}, .color = cBlue.WithAlpha(0.4f)},
        {.rect = {{12, 190}, {78, 256}}, .color = cRed.WithAlpha(0.5f)},
        {.rect = {{160, 10}, {226, 76}}, .color = cBlue.WithAlpha(0.5f), .sprite = image},
    };
    const MeshPtr spokes = MakeSpokes();
    // The strip is the height of the clips that each shape is cut by. At 280 a shape stays whole;
    // at 13 it becomes a row of clipped pieces that together cover the same pixels. The reset is
    // needed because Draw leaves a transparent background.
    const auto draw = [&](Vec2 meshAt, float strip) {
        list.Reset(list.TargetSize(), Color::White());
        for (const Shape& shape : shapes) {
            for (float y = 0; y < 280; y += strip) {
                list.PushClip({}, {{0, y}, {300, y + strip}});
                list.AddShape({}, shape);
                list.PopClip();
            }
        }
        list.AddMesh(Affine::From(meshAt, 0, Vec2(1.3f)), spokes, Color::Black().WithAlpha(0.8f));
        return Draw();
    };
    constexpr Vec2 cStart{140, 130};
    draw(cStart, 280);
    // Still, panned by whole pixels, and mid-pan, a fraction of a pixel off the tiles: each drawn both ways
    // from the same start, so that both find the same tiles.
    for (const Vec2 meshAt : {cStart, Vec2{153, 123}, Vec2{158.5f, 125.25f}}) {
        SCOPED_TRACE(testing::Message() << meshAt.x << ", " << meshAt.y);
        const Bitmap painted = draw(meshAt, 280);
        // The statistic belongs to the drawing just made, so it is read before the mesh goes back
        // to its start.
        const int folded = Renderer::Current().Statistics().foldedLineArtArea;
        draw(cStart, 280);
        const Bitmap apart = draw(meshAt, 13);
        const int foldedApart = Renderer::Current().Statistics().foldedLineArtArea;
        draw(cStart, 280);
        // The picture and its cover take the most of the mesh, though smaller quads are drawn over them. Cut
        // into strips, they leave it far less.
        EXPECT_GT(folded, 300 * 280 / 2);
        EXPECT_LT(foldedApart, folded / 2);
        int largest = 0;
        for (std::size_t i = 0; i < painted.Bytes().size(); ++i)
            largest = std::max(largest, std::abs(painted.Bytes()[i] - apart.Bytes()[i]));
        // Only what each pass rounds to whole levels.
        EXPECT_LE(largest, 2);
    }
}

TEST_F(RendererTest, MaterialsThatDifferInValuesShareADrawCall) {
    const auto shader = std::make_shared<const Shader>(Shader{
        .properties = {{"_Alpha", 1}, {"_Unused", 2}, {"_Offset", 2}},
        .textureName = "_Pattern",
        .source =
            "vec4 Shade(vec2 uv) { return texture(_Pattern, uv + _Offset) * SampleSprite(uv).a * _Alpha; }"});
    // Two texels side by side, red and blue. With point filtering and repetition a shift by 1.5 is
    // the same as one by half the texture, so it swaps the two colours.
    Bitmap pattern({2, 1}, PixelFormat::Rgb, cRed);
    pattern.SetPixel({1, 0}, Color32::From(cBlue));
    Material material(shader);
    material.SetTexture("_Pattern", MakeTexture(pattern, {.filter = TextureFilter::Point, .repeats = true}));
    material.Set("_Alpha", 1);
    list.AddMaterial({}, {{0, 0}, {40, 20}}, {}, Color::White(), material);
    // The same material is changed after it was added. The full red expected at (5, 5) holds only
    // if the list keeps the values from the time of the call.
    material.Set("_Alpha", 0.2f);
    material.Set("_Offset", Vec2(1.5f, 0));
    list.AddMaterial({}, {{0, 20}, {40, 40}}, {}, Color::White(), material);

    EXPECT_EQ(list.DrawCalls(), 1);
    const Bitmap drawn = Draw();
    EXPECT_EQ(drawn.Pixel({5, 5}), Color32::From(cRed));
    EXPECT_EQ(drawn.Pixel({5, 30}), Color32::From(cBlue.WithAlpha(0.2f)));
    EXPECT_THROW(material.Set("_Missing", 1), std::invalid_argument);
}

TEST_F(RendererTest, TexturesUploadOnlyWhatChangedAndReadBack) {
    const auto overlay =
        MakeTexture(Bitmap({40, 40}, PixelFormat::Alpha, Color::White()), {.editable = true});
    list.AddShape({}, {.rect = cWhole, .sprite = {overlay}});
    // The first drawing uploads the whole texture, so that the count from here on holds only the
    // edit.
    Draw();
    const auto uploadedBefore = Renderer::Current().Statistics().uploadedTextureBytes;
    const PixelRect hole{{3, 5}, {7, 2}};
    overlay->Edit(hole).Fill(hole, Color::Clear());
    list.AddShape({}, {.rect = cWhole, .sprite = {overlay}});
    EXPECT_EQ(Draw().Converted(PixelFormat::Alpha), overlay->ReadPixels());
    // The hole is 7 by 2 pixels of one byte each.
    EXPECT_EQ(Renderer::Current().Statistics().uploadedTextureBytes - uploadedBefore, 14U);

    for (const PixelFormat format : {PixelFormat::Alpha, PixelFormat::Rgb, PixelFormat::Rgba}) {
        // Five pixels make rows of 5, 15 or 20 bytes. The first two are no multiple of four, the
        // row alignment that GL assumes by default.
        const Bitmap pixels({5, 3}, format, cRed.WithAlpha(0.4f));
        const TexturePtr texture = MakeTexture(pixels);
        list.AddShape({}, {.rect = cWhole, .sprite = {texture}});
        Draw();
        EXPECT_EQ(texture->ReadPixels(), pixels);
    }
}

// Blocks written into a texture that keeps no pixels, before its first upload and after, converted, clipped
// to its edge and in order.
TEST_F(RendererTest, WrittenBlocksUploadAloneAndReadBackWithoutACopyKept) {
    const auto page = std::make_shared<Texture>(Vec2i(40), TextureOptions{}, PixelFormat::Alpha);
    Bitmap expected({40, 40}, PixelFormat::Alpha);
    // Writes the same block to the texture and to a plain bitmap, which serves as the model of
    // what the texture should hold.
    const auto write = [&](Vec2i position, const Color& color) {
        const Bitmap block({6, 4}, PixelFormat::Rgba, color);
        page->Write(position, block);
        expected.Blit(block, block.Area(), position);
    };
    const auto draw = [&] {
        list.AddShape({}, {.rect = cWhole, .sprite = {page}});
        return Draw().Converted(PixelFormat::Alpha);
    };

    write({2, 3}, Color::White());
    EXPECT_EQ(page->ReadPixels(), expected);
    EXPECT_EQ(draw(), expected);

    const auto uploadedBefore = Renderer::Current().Statistics().uploadedTextureBytes;
    write({36, 1}, Color::White());
    // Overlaps the first block in columns 4 to 7 and rows 5 and 6, so these end up clear only if
    // the blocks go in order.
    write({4, 5}, Color::Clear());
    EXPECT_EQ(page->ReadPixels(), expected) << "the card's pixels with the blocks still to go";
    EXPECT_EQ(draw(), expected);
    EXPECT_EQ(page->ReadPixels(), expected);
    // The block at column 36 keeps 4 of its 6 columns, which gives 16 bytes. The other one lies
    // inside and adds 24.
    EXPECT_EQ(Renderer::Current().Statistics().uploadedTextureBytes - uploadedBefore, 4 * 4 + 6 * 4U);
}

TEST_F(RendererTest, AComputeProgramWritesATexture) {
    ASSERT_TRUE(ComputeProgram::IsSupported());
    ComputeProgram stamp(R"(
        layout(local_size_x = 8, local_size_y = 8) in;
        layout(rgba8, binding = 0) writeonly uniform highp image2D result;
        uniform sampler2D mask;
        uniform vec4 color;
        void main() {
            ivec2 at = ivec2(gl_GlobalInvocationID.xy);
            if (texelFetch(mask, at, 0).a > 0.0) imageStore(result, at, color);
        })");
    Bitmap mask({8, 8}, PixelFormat::Alpha);
    mask.SetPixel({2, 6}, {.a = 1});
    stamp.SetTexture("mask", MakeTexture(mask));
    stamp.Set("color", {1, 0, 0, 1});
    const auto output = std::make_shared<Texture>(Vec2i(8, 8));
    // One group of 8 by 8 invocations gives one to each texel of the output.
    stamp.Dispatch(output, {1, 1});

    // The shader stores nothing where the mask is 0, so the other texels must still be as clear as
    // in a new bitmap.
    Bitmap expected({8, 8}, PixelFormat::Rgba);
    expected.SetPixel({2, 6}, Color32::From(cRed));
    EXPECT_EQ(output->ReadPixels(), expected);
    EXPECT_THROW(ComputeProgram("nonsense").Dispatch(output, {1, 1}), std::runtime_error);
}

TEST_F(RendererTest, CamerasShowTheirLayersInSortOrder) {
    Screen::Current().SetSize({40, 80});
    auto& camera = Object::Create("Camera").Add<Camera>(CameraSettings{.orthographicSize = 20});
    camera.GetTransform().SetPosition({5, 0});
    // The size of 20 is half the height in view, so 80 pixels show 40 units, 2 pixels to each. The
    // camera's x = 5 lies at column 20, which puts x = 0 at 20 - 10 = 10, and y = 10 at 40 + 20 =
    // 60.
    EXPECT_EQ(camera.WorldToScreen({0, 10}), Vec2(10, 60));
    EXPECT_EQ(camera.ScreenToWorld({10, 60}), Vec2(0, 10));

    auto& red = AddSquare(cRed, 4);
    auto& blue = AddSquare(cBlue, 4);
    // The pixel that shows the world's origin, where both squares lie.
    const auto shown = [] { return Renderer::Current().Screenshot().Pixel({10, 40}).ToColor(); };
    EXPECT_EQ(shown(), cBlue);
    red.GetObject().SetAsLastSibling();
    EXPECT_EQ(shown(), cRed);
    blue.SetSortOrder(1);
    // Does not change what the main camera shows, but takes blue out of the capture below, whose
    // mask of 1 lets only red through.
    blue.SetLayer(3);
    EXPECT_EQ(shown(), cBlue);

    AddSquare(Color::Black(), 200).SetSpace(DrawSpace::Screen);
    const auto& capture =
        Object::Create("Capture").Add<Camera>(CameraSettings{.layerMask = 1, .isMain = false});
    const auto target = std::make_shared<Texture>(Vec2i(20, 10));
    capture.Render(target);
    EXPECT_EQ(target->ReadPixels().Pixel({10, 5}).ToColor(), cRed);
    // The capture shows its background here, so the black square in screen space is not part of
    // it.
    EXPECT_EQ(target->ReadPixels().Pixel({1, 5}).ToColor(), Color::White());
    EXPECT_EQ(Camera::Main(), &camera);

    camera.GetObject().Destroy();
    // The camera goes only when a frame runs. After that the square in screen space still shows,
    // without a camera.
    Testing::StepFrames();
    EXPECT_EQ(shown(), Color::Black());
}

TEST(Renderer, ShowsOnlyFramesThatChanged) {
    // Declared before the runtime, so that it outlives the renderer that presents to it.
    struct Display final : IDisplay {
        void MakeCurrent() override { MakeOffscreenContextCurrent(); }
        void Present() override { ++frames; }
        int frames = 0;
    } display;
    Runtime runtime;
    auto& renderer = runtime.Install<Renderer>(display);
    const auto framesShownIn = [&](Seconds time) {
        Testing::Advance(time);
        // Reads the count and sets it back to zero, so each call reports only its own stretch of
        // time.
        return std::exchange(display.frames, 0);
    };
    Object::Create("Camera").Add<Camera>();
    const auto texture = MakeTexture(Bitmap({8, 8}, PixelFormat::Alpha), {.editable = true});
    Object::Create("Sprite").Add<SpriteRenderer>(Sprite{texture});
    EXPECT_EQ(framesShownIn(1s), 1);
    // No pixel is changed: asking for the area to edit is enough to bring one more frame.
    texture->Edit({{0, 0}, {1, 1}});
    EXPECT_EQ(framesShownIn(1s), 1);
    renderer.Invalidate();
    EXPECT_EQ(framesShownIn(1s), 1);

    auto& sparkles =
        Object::Create("Sparkles").Add<ParticleEmitter>(ParticleSettings{.speed = {1, 2}}).GetParticles();
    sparkles.Play();
    // The particles change the picture from frame to frame, and have run out before this stretch
    // ends. The next second must then stay without a frame.
    EXPECT_GT(framesShownIn(1.1s), 30);
    EXPECT_FALSE(sparkles.IsPlaying());
    EXPECT_EQ(framesShownIn(1s), 0);

    // Moved by a fraction of a pixel it is shown a little soft, then once more as drawn afresh.
    const MeshPtr spokes = MakeSpokes();
    auto& art = Object::Create("Art").Add<MeshRenderer>(spokes);
    EXPECT_EQ(framesShownIn(1s), 1);
    art.GetTransform().SetAnchoredPosition({0.37f, 0.11f});
    EXPECT_EQ(framesShownIn(1s), 2);
    // Shown twice, between pixels, it is drawn afresh in neither place, and not drawn again for that.
    Object::Create("Copy").Add<MeshRenderer>(spokes).GetTransform().SetAnchoredPosition({5.61f, 2.3f});
    EXPECT_EQ(framesShownIn(1s), 2);
    EXPECT_EQ(framesShownIn(1s), 0);
}

}  // namespace
}  // namespace Engine
