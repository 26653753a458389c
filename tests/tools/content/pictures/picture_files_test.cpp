/*
 * Checks which changes to a picture give it a new version. A tiny bundle of two fragments is
 * copied, changed in one respect and measured again, and the result is compared with the version
 * of the untouched bundle.
 */
#include "content/pictures/picture_files.h"

#include <gtest/gtest.h>

namespace Tindra::Content {
namespace {

TEST(PictureVersion, FollowsTheFragmentsAndTheirOrderButNotTheLooks) {
    // Both fragments share one position, so only their masks tell them apart.
    const LevelData level{.positions = {{0, 0}, {0, 0}},
                          .colors = {Engine::Color::White()},
                          .colorIds = {0, 0},
                          .textureIDs = {0, 1},
                          .upscaledTexSize = {8, 8}};
    const PictureBundle original{.levels = {{0, level}},
                                 .masks = {{0, {{2, 1}, {0b01}}}, {1, {{2, 1}, {0b10}}}}};
    // Works on a copy, so the changes do not add up.
    const auto versionAfter = [&](auto change) {
        PictureBundle bundle = original;
        change(bundle);
        return VersionOf(bundle);
    };

    const std::int64_t version = VersionOf(original);
    EXPECT_GT(version, 0);
    // The same two fragments in the other order.
    EXPECT_NE(versionAfter([](auto& b) { b.levels[0].textureIDs = {1, 0}; }), version);
    EXPECT_NE(versionAfter([](auto& b) { b.levels[0].positions[1].x = 0.01f; }), version);
    // Mask 1 covers just its other pixel, so this adds one.
    EXPECT_NE(versionAfter([](auto& b) { b.masks[1].Cover(0, 0); }), version);
    EXPECT_EQ(versionAfter([](auto& b) { b.levels[0].colors[0] = Engine::Color::Black(); }), version);
}

}  // namespace
}  // namespace Tindra::Content
