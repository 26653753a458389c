/*
 * Loads bundles through the streaming path and checks that a missing file gives null, while a file
 * with unreadable content throws.
 */
#include "data/bundle/local_storage_utils.h"

#include "data/bundle/bundle_error.h"
#include "support/built_content.h"
#include "support/frame_fixture.h"

using namespace Testing;

using LocalStorageUtilsTest = FrameFixture;

TEST_F(LocalStorageUtilsTest, TellsAMissingBundleFromADamagedOne) {
    const auto load = [](const std::filesystem::path& path) {
        return Await(Orvane::LocalStorageUtils::GetBundleFromStreamingAsync(path, {}));
    };
    EXPECT_NE(load(BuiltContent() / "MatchBundles" / (PictureId("plain") + "_bundleAndroid_small")), nullptr);

    // The path is written from the platform root but loaded relative to the content folder.
    platform.root.Write("content/damaged", "not a bundle");
    EXPECT_THROW(load("damaged"), Tindra::BundleError);
    EXPECT_EQ(load("missing"), nullptr);
}
