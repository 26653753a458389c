/*
 * Checks the cover that hides a picture's colours and how painting opens it, mainly by comparing
 * pixels. The chunk arithmetic is tested without a scene. The other tests supply a picture, open
 * it, knock fragments out or highlight them, and read back a capture, a screenshot or a texture.
 * Patterned masks make a shift of even one pixel visible, and sizes such as 343 and 37 bring out
 * rounding errors.
 */
#include "engine/render/screen.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/theme.h"
#include "game/catalogue/view_data/match_view_data.h"
#include "game/colouring/easel/fragment_highlight.h"
#include "game/colouring/easel/highlight_manager.h"
#include "game/colouring/field/camera_frame_saver.h"
#include "game/colouring/overlay/chunked_foreground.h"
#include "game/colouring/overlay/foreground_controller.h"
#include "support/colouring_fixture.h"

using namespace Engine;
using namespace Testing;
using namespace Tindra;

namespace {

TEST(ForegroundSettingsTest, ChunksCoverEveryPicture) {
    const auto areas = ForegroundSettings{{2500, 1800}, {3, 2}, {4, 4}}.ChunkAreas();
    ASSERT_EQ(areas.size(), 6);
    // The second area is the next row of the first column, so the list runs along y first. It
    // covers x from -2 to 838 and y from 896 to 1804, a little beyond its share of about 833 by
    // 900.
    EXPECT_EQ(areas[1], (PixelRect{{-2, 896}, {840, 908}}));

    for (int length = 1; length <= 8192; ++length) {
        PixelRect covered;
        // The number of chunks is the length over 1024, rounded up: 1024 gives 1 and 1025 gives 2.
        for (const PixelRect& area :
             ForegroundSettings{{length, 9}, {(length + 1023) / 1024, 1}, {4, 4}}.ChunkAreas())
            covered = covered.Union(area);
        const PixelRect picture{{0, 0}, {length, 9}};
        ASSERT_EQ(covered.Intersection(picture), picture) << length;
    }
}

struct OverlayTest : ColouringFixture {
    static Bitmap Capture(Vec2i size) {
        MatchViewData picture("any");
        // The capture takes just a width; its height follows from the aspect, so the aspect must
        // be that of the wanted size.
        picture.Aspect = Vec2(size).x / Vec2(size).y;
        return Stage::Root().FindInChildren<CameraFrameSaver>()->CaptureCamera(picture, size.x)->ReadPixels();
    }
};

// Two chunks meet inside fragment 1, and the sides are of odd lengths.
TEST_F(OverlayTest, BothBackEndsRevealExactlyTheMasksInBothModes) {
    // The picture is 1029 wide, so its middle, near 514, falls within fragment 1, which spans 343
    // to 686.
    constexpr int cSide = 343;
    const Vec2i size{3 * cSide, cSide};
    PictureBundle bundle = GridPicture({3, 1}, cSide, 3);
    Bitmap expected(size, PixelFormat::Rgb, Color::White());
    bundle.masks[1] = PatternedMask(Vec2i(cSide));
    for (int y = 0; y < cSide; ++y) {
        for (int x = 0; x < cSide; ++x) {
            if (IsPatterned(x, y)) expected.SetPixel({cSide + x, y}, Color32::From(GridColor(1)));
        }
    }
    expected.Fill({{2 * cSide, 0}, Vec2i(cSide)}, GridColor(2));
    // Leaves out a border of one pixel on every side.
    const PixelRect inside{{1, 1}, size - 2};
    platform.device.graphics = {.version = "OpenGL ES 3.1", .supportsComputeShaders = true};

    for (const bool fills : {false, true}) {
        // The image is not put back, so the pass with it has to come first.
        if (fills) bundle.upscaled.reset();
        Supply(bundle);
        for (const int sdkLevel : {0, 24}) {
            SCOPED_TRACE(fmt::format("fills {}, SDK {}", fills, sdkLevel));
            // The graphics facts offer compute shaders in both cases, so the SDK level alone
            // decides which back end runs.
            platform.device.facts.sdkLevel = sdkLevel;
            // Without this, a line logged by an earlier round could satisfy the check below.
            log.Clear();
            Open();
            EXPECT_TRUE(log.Contains(sdkLevel == 24 ? "Using Compute Shaders" : "Using CPU"));

            Easel().Foreground().KnockOut(Easel()[0]);
            // Resetting must undo the knocked out fragment 0, which is why its third of the
            // expected image stays white.
            Easel().Foreground().ResetImage();
            Easel().Foreground().KnockOut(Easel()[1]);
            Easel().Foreground().KnockOut(Easel()[2]);
            EXPECT_TRUE(Capture(size).Cropped(inside) == expected.Cropped(inside));
        }
    }
}

// The masks are unpacked into the atlas as they are highlighted, the later ones after the first frame has
// uploaded it; each shows its own pixels wherever it lies, before its upload and after.
TEST_F(OverlayTest, AHighlightShowsExactlyItsMask) {
    constexpr int cSide = 37;
    PictureBundle bundle = GridPicture({3, 1}, cSide, 3);
    for (auto& [id, mask] : bundle.masks) mask = PatternedMask(Vec2i(cSide));
    Bitmap expected({cSide, cSide}, PixelFormat::Alpha);
    for (int y = 0; y < cSide; ++y) {
        for (int x = 0; x < cSide; ++x) {
            if (IsPatterned(x, y)) expected.SetPixel({x, y}, Color32::From(Color::White()));
        }
    }
    Supply(bundle);
    Open();
    Renderer::Current().Screenshot();
    Easel().Highlights().Highlight(Easel()[1], false);
    Easel().Highlights().Highlight(Easel()[2], true);

    for (const bool isUploaded : {false, true}) {
        if (isUploaded) Renderer::Current().Screenshot();
        const auto highlights = Stage::Root().FindAllInChildren<FragmentHighlight>();
        // Two were added above; the third was already there once the picture had opened.
        ASSERT_EQ(highlights.size(), 3);
        for (const FragmentHighlight* highlight : highlights) {
            const Sprite& mask = highlight->GetObject().Get<RawImage>().GetSprite();
            // The sprite's uv locates the mask in the shared atlas as fractions. Rounding gets the
            // whole pixel back from the float product.
            const Vec2i corner = glm::round(mask.uv.min * Vec2(mask.texture->Size()));
            EXPECT_EQ(mask.texture->ReadPixels().Cropped({corner, Vec2i(cSide)}), expected)
                << "uploaded " << isUploaded << ", at " << corner.x << ", " << corner.y;
        }
    }
}

TEST_F(OverlayTest, AStrokeUploadsOnlyItsBlockAndOpensFromTheTap) {
    Supply(GridPicture({3, 3}, 100, 1));
    OverrideConstant("flying_stars_for_progress_is_allowed", "0");
    Open();
    Renderer& renderer = Renderer::Current();
    // Two points on opposite sides of the centre of fragment 4. The stroke starts at the first and
    // must reach the second later.
    const Vec2 tapped = PlaceOf(4) - 45.0f;
    const Vec2 opposite = PlaceOf(4) + 45.0f;
    const Color32 color = Color32::From(GridColor(0));
    EXPECT_NE(renderer.Screenshot().Pixel(tapped), Color32::From(Color::White()));

    // The picture ends at x 150, so this point lies 2.5 units past its right edge.
    EXPECT_EQ(renderer.Screenshot().Pixel(Camera::Main()->WorldToScreen({152.5f, 0})),
              Color32::From(Theme::cPage))
        << "the chunks' padding is not drawn";

    const auto uploaded = renderer.Statistics().uploadedTextureBytes;
    Pointer().Tap(tapped);
    Capture({30, 30});
    // The mask's block takes one byte per pixel and the target four: 10000 + 3600 = 13600 bytes.
    // Uploading a mask for the whole 300 by 300 picture would take 90000 for that part alone.
    EXPECT_EQ(renderer.Statistics().uploadedTextureBytes - uploaded, 100 * 100 + 30 * 30 * 4)
        << "the mask's block, and the capture's new target";

    Advance(0.15s);
    const Bitmap midway = renderer.Screenshot();
    EXPECT_EQ(midway.Pixel(tapped), color);
    EXPECT_NE(midway.Pixel(opposite), color);
    Advance(0.4s);
    EXPECT_EQ(renderer.Screenshot().Pixel(opposite), color);
}

TEST_F(OverlayTest, CapturesHoldTheWholePictureInAnyWindowAndNeverReadBeyondIt) {
    Screen::Current().SetSize({1200, 500});
    platform.device.facts.memoryMegabytes = 3072;
    Supply(GridPicture({4, 2}, 50, 8));
    Open();
    Easel().Foreground().KnockOut(Easel()[3]);
    Easel().Foreground().KnockOut(Easel()[4]);
    const Bitmap whole = Capture({200, 100});
    // Fragment 3 ends the first row and 4 begins the second, so these two pixels lie in opposite
    // corners. Both would be lost if the wide window cropped the capture.
    EXPECT_EQ(whole.Pixel({198, 1}), Color32::From(GridColor(3)));
    EXPECT_EQ(whole.Pixel({1, 98}), Color32::From(GridColor(4)));

    auto& saver = *Stage::Root().FindInChildren<CameraFrameSaver>();
    MatchViewData picture("any");
    picture.Aspect = 2;
    const TexturePtr preview = saver.CaptureCamera(picture);
    // No width was passed, so the saver picks 256 here, and the aspect of 2 makes the height 128.
    EXPECT_EQ(preview->Size(), Vec2i(256, 128));

    saver.Construct("../elsewhere", 1);
    // With an id that it rejects, the saver logs an error and hands back the preview it already
    // has.
    EXPECT_EQ(saver.CaptureCamera(picture), preview);
    EXPECT_TRUE(log.Contains("Invalid matchId"));
    // The two amounts come off the height: 128 - 8 - 20 = 100. In the next call 100 + 28 use up
    // the whole 128, and the result is null instead of an empty texture.
    EXPECT_EQ(CameraFrameSaver::CropTexture(*preview, 8, 20)->Size(), Vec2i(256, 100));
    EXPECT_FALSE(CameraFrameSaver::CropTexture(*preview, 100, 28));
}

}  // namespace
