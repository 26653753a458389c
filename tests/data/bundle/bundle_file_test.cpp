/*
 * Writes a small picture bundle, reads it back and compares, then feeds ReadBundle files with one
 * thing wrong. The helpers start from SmallBundle: Changed alters the picture before it is
 * written, while WithEntry and WithTextReplaced swap one entry of the finished archive, so the
 * error can be pinned to the altered part. Refusals must arrive as BundleError. The last two tests
 * cover pixel rounding and collider paths.
 */
#include "data/bundle/bundle_file.h"

#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "data/bundle/binary_assets.h"
#include "data/bundle/level_data_json.h"
#include "data/bundle/zip_archive.h"

namespace Tindra {
namespace {

using Engine::Vec2i;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Leaves each third pixel uncovered, counted through the whole mask. At a width of 13 the gaps are
// at 0, 3, 6, 9, 12 in the first row and 2, 5, 8, 11 in the next, so mixed-up rows show.
FragmentMask Chequered(Vec2i size) {
    FragmentMask mask = FragmentMask::Blank(size);
    for (int i = 0; i < size.x * size.y; ++i) {
        if (i % 3 != 0) mask.Cover(i % size.x, i / size.x);
    }
    return mask;
}

// 21 x 10 pixels in two fragments, whose widths are no multiples of 8.
PictureBundle SmallBundle() {
    const ColliderPaths triangle{{{{{0, 0}, {0.1f, 0}, {0.05f, 0.0333f}}}}};
    const LevelData level{.positions = {{-0.1f, -0.05f}, {0.03f, -0.05f}},
                          .colliderPaths = {triangle, {}},
                          .colors = {Engine::Color::Hex(0x6C5CE7), Engine::Color::White()},
                          .colorIds = {1, 0},
                          .numberData = {{{-0.1f, -0.05f}, 5, 5}, {{0.04f, 0}, 4.5f, 4.5f}},
                          .textureIDs = {7, 3},
                          .upscaledTexSize = {21, 10}};
    // Level keys 0 and 2 become the entries data and data_2, and masks are keyed by texture ID.
    // The explicit length keeps the image's final zero byte.
    return {.levels = {{0, level}, {2, level}},
            .upscaled = std::string("\x89PNG\0", 5),
            .outline = {{{-10, -5}, {11, -5}, {0, 5}}, {0, 1, 2}},
            .masks = {{7, Chequered({13, 10})}, {3, Chequered({7, 9})}}};
}

// Rebuilds the archive without the named entry, then appends the new bytes if given; an unknown
// name is simply added.
std::string WithEntry(const std::string& name, std::optional<std::string> bytes) {
    const std::string file = WriteBundle(SmallBundle());
    const ZipReader zip(file);
    std::vector<ZipEntry> entries;
    for (const std::string& other : zip.Names()) {
        if (other != name) entries.push_back({other, *zip.Read(other, file.size())});
    }
    if (bytes) entries.push_back({name, *bytes});
    return WriteZip(entries);
}

std::string Changed(const std::function<void(PictureBundle&)>& change) {
    PictureBundle bundle = SmallBundle();
    change(bundle);
    return WriteBundle(bundle);
}

// The searched text must occur in level 0, or find gives npos and replace throws
// std::out_of_range. Only the first match changes.
std::string WithTextReplaced(std::string_view from, std::string_view to) {
    std::string text = FormatLevelData(SmallBundle().levels[0]);
    return WithEntry("data", text.replace(text.find(from), from.size(), to));
}

TEST(BundleFile, ReadsBackWhatWasWritten) {
    EXPECT_EQ(ReadBundle(WriteBundle(SmallBundle())), SmallBundle());
}

// A mask stays eight pixels to a byte, as the file holds it, and unpacks from any pixel of a row.
TEST(BundleFile, KeepsMasksPackedAndUnpacksThemFromAnyPixel) {
    constexpr Vec2i cSize{13, 10};
    std::string bytes = EncodeMask(Chequered(cSize));
    // The unused bits at the end of each row are no part of the mask.
    for (int y = 0; y < cSize.y; ++y) bytes[8 + 2 * y + 1] = static_cast<char>(bytes[8 + 2 * y + 1] | 0xE0);
    const FragmentMask mask = DecodeMask(bytes);
    EXPECT_EQ(mask, Chequered(cSize));
    EXPECT_EQ(mask.bits.size(), 2 * cSize.y);

    for (int y = 0; y < cSize.y; ++y) {
        for (int x = 0; x < cSize.x; ++x) {
            // The output's length sets how many pixels are unpacked; from x = 5 they are 5 to 12,
            // which span both bytes.
            std::vector<std::uint8_t> pixels(cSize.x - x);
            mask.Unpack({x, y}, pixels);
            for (int i = 0; i < std::ssize(pixels); ++i) {
                const bool isCovered = (y * cSize.x + x + i) % 3 != 0;
                ASSERT_EQ(pixels[i], isCovered ? FragmentMask::cCovered : 0)
                    << x + i << ", " << y << " from " << x;
            }
        }
    }
}

TEST(BundleFile, AcceptsAMissingMaskOrImageAndAPictureWithoutFragments) {
    EXPECT_EQ(ReadBundle(WithEntry("7", std::nullopt)).masks.size(), 1);
    EXPECT_FALSE(ReadBundle(WithEntry("upscaled", std::nullopt)).upscaled);
    // The name shares the prefix of level entries but has no number after it, so its text must not
    // be parsed.
    EXPECT_EQ(ReadBundle(WithEntry("data_notes", "no JSON")), SmallBundle());

    const PictureBundle blank{.levels = {{0, {.upscaledTexSize = {8, 8}}}}};
    EXPECT_EQ(ReadBundle(WriteBundle(blank)), blank);
}

TEST(BundleFile, SaysWhatIsWrong) {
    constexpr float cNan = std::numeric_limits<float>::quiet_NaN();
    // The picture reaches 10.5 pixels either side of its centre, at 100 pixels to the unit.
    // Fragment 1 is 7 wide, so from x = 0.05 it ends at 12, outside. Fragment 0 at y = -0.06
    // starts at -6, below the edge at -5. The 20,000 nested brackets must parse, leaving the
    // missing field as the complaint.
    const std::pair<std::string, const char*> cases[] = {
        {"<html>Not found</html>", "not a zip archive"},
        {"", "\"data\" is missing"},
        {WithEntry("data", std::nullopt), "\"data\" is missing"},
        {WithEntry("outline", std::nullopt), "\"outline\" is missing"},
        {WithEntry("data_2", "{\"positions\":"), "\"data_2\": not JSON"},
        {WithEntry("data", std::string(20'000, '[') + std::string(20'000, ']')), "\"positions\" is missing"},
        {WithEntry("data", std::string(17 << 20, ' ')), "\"data\" is too large"},
        {WithEntry("data", std::string(3 << 20, '[')), "\"data\": it holds over"},
        {WithTextReplaced("0.0333", "1e30"), "colliderPaths[0]: colliderPoints[0]: points[2]: \"y\""},
        {WithTextReplaced("[7,3]", "[7,3.5]"), "textureIDs[1]: not a 32-bit integer"},
        {WithTextReplaced("[7,3]", "[-2147483649,3]"), "textureIDs[0]: not a 32-bit integer"},
        {WithTextReplaced("[7,3]", "[7]"), "\"textureIDs\" has 1 entries for 2 fragments"},
        {WithTextReplaced("[1,0]", "[1,2]"), "colorIds[1]: there is no colour 2"},
        {WithTextReplaced("[1,0]", "[-1,0]"), "colorIds[0]"},
        {WithTextReplaced("\"x\":21", "\"x\":100000"), "upscaledTexSize"},
        {WithTextReplaced("\"width\":4.5", "\"width\":9"), "numberData[1]"},
        {Changed([](auto& b) { b.levels[2].positions[1].x = 0.05f; }), "\"data_2\": the mask of fragment 1"},
        {Changed([](auto& b) { b.levels[0].positions[0].y = -0.06f; }), "the mask of fragment 0"},
        {WithEntry("3", "abc"), "\"3\": its header is cut short"},
        {WithEntry("3", std::string(8, '\xff')), "no mask is"},
        {WithEntry("3", EncodeMask(Chequered({7, 9})) + "x"), "where its header says 9"},
        {WithEntry("outline", std::string(8, '\xff')), "\"outline\": it holds 0 bytes"},
        {Changed([](auto& b) { b.outline.indexes[2] = 3; }), "index 3 is beyond"},
        {Changed([](auto& b) { b.outline.indexes.pop_back(); }), "whole triangles"},
        {Changed([](auto& b) { b.outline.vertices[1].x = cNan; }), "out of range"},
        {Changed([](auto& b) { b.outline.vertices[2].y = -5; }), "flat"},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_THAT([&] { ReadBundle(file); }, ThrowsMessage<BundleError>(HasSubstr(message)));
    }
}

TEST(BundleFile, RefusesMasksThatWouldExhaustMemory) {
    constexpr int cSide = 512;
    constexpr std::size_t cUses = 1025;
    // All fragments share one stored mask, but at a byte per pixel their copies would take 1025 x
    // 262144 bytes, just over 256 MiB. A place of -2.56 is half the side, so each mask stays
    // inside the picture.
    const LevelData level{.positions = {cUses, Engine::Vec2(-2.56f)},
                          .colliderPaths = std::vector<ColliderPaths>(cUses),
                          .colors = {{}},
                          .colorIds = std::vector<int>(cUses),
                          .numberData = std::vector<NumberData>(cUses),
                          .textureIDs = std::vector<int>(cUses),
                          .upscaledTexSize = Vec2i(cSide)};
    const std::string file = WriteBundle({.levels = {{0, level}}, .masks = {{0, Chequered(Vec2i(cSide))}}});
    EXPECT_THAT([&] { ReadBundle(file); }, ThrowsMessage<BundleError>(HasSubstr("masks are too large")));
}

TEST(BundleFile, NeverHandsOutDamagedData) {
    const std::string file = WriteBundle(SmallBundle());
    for (std::size_t at = 0; at < file.size(); at += 3) {
        std::string damaged = file;
        damaged[at] ^= 0x55;
        // Damage may be refused or leave the compared parts intact; any other exception fails the
        // test. The image may go missing, hence value_or. Level 2 and the masks are not compared.
        try {
            const PictureBundle bundle = ReadBundle(damaged);
            EXPECT_EQ(bundle.levels.at(0), SmallBundle().levels[0]) << at;
            EXPECT_EQ(bundle.outline, SmallBundle().outline) << at;
            EXPECT_EQ(bundle.upscaled.value_or(*SmallBundle().upscaled), SmallBundle().upscaled) << at;
        } catch (const BundleError&) {
        }
    }
}

TEST(LevelData, RoundsPlacesToTheEvenPixel) {
    const LevelData level{.upscaledTexSize = {1000, 801}};
    // 0.125 is 12.5 pixels, and 512.5 goes down to 512, while 537.5 goes up to 538. Rounding
    // halves up would give 513.
    EXPECT_EQ(level.ConvertWorldToPixel({0.125f, -0.125f}), Vec2i(512, 388));
    EXPECT_EQ(level.ConvertWorldToPixel({0.375f, 0}), Vec2i(538, 400));
}

TEST(ColliderPaths, AnInnerPathIsAHole) {
    // Both paths run counterclockwise, so the hole must come from nesting, not direction. The
    // point (0.5, 1) is level with the inner path's lower edge, where a horizontal ray meets its
    // corners.
    const ColliderPaths ring{{{{{0, 0}, {3, 0}, {3, 3}, {0, 3}}}, {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}}}};
    EXPECT_TRUE(ring.Contains({0.5f, 1}));
    EXPECT_FALSE(ring.Contains({1.5f, 1.5f}));
    EXPECT_FALSE(ring.Contains({-1, 1.5f}));
}

}  // namespace
}  // namespace Tindra
