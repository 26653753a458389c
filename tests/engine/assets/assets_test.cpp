/*
 * Writes a small content folder and checks how assets are found in it, by catalogue key, by label
 * or by resource name. Catalogue reads report failure by throwing, resource reads by an empty
 * optional.
 */
#include "engine/assets/assets.h"

#include "engine/core/json.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Field;

class AssetsTest : public testing::Test {
protected:
    // Declared first, so the folder exists before Assets gets its path and outlives the runtime.
    Testing::TempFolder content;
    Runtime runtime;
    Assets& assets = runtime.Install<Assets>(content.Path());
};

// The first entry of a repeated key wins. "Lost" is listed although its file is absent, and fails
// only when awaited.
TEST_F(AssetsTest, ReadsByKeyAndListsByLabel) {
    content.Write("a.png", "first");
    content.Write("catalogue.json", R"({"assets": [{"key": "Z", "file": "a.png", "labels": ["x", "y"]},
        {"key": "Z", "file": "b.png"}, {"key": "Lost", "file": "c.png", "labels": ["y"]}]})");
    EXPECT_EQ(Testing::Await(assets.ReadAsync("Z")), "first");
    EXPECT_THAT(assets.Catalogue().WithLabel("y"),
                ElementsAre(Field(&AssetLocation::key, "Z"), Field(&AssetLocation::key, "Lost")));
    for (const char* key : {"Lost", "Unknown"}) {
        auto read = assets.ReadAsync(key);
        EXPECT_THROW(Testing::Await(std::move(read)), std::runtime_error);
    }
}

TEST_F(AssetsTest, CatalogueMayNotPointOutside) {
    content.Write("catalogue.json", R"({"assets": [{"key": "A", "file": "../a"}]})");
    EXPECT_THROW(assets.Catalogue(), std::runtime_error);
}

// Only the last extension is dropped, so "v1.2" is found. An empty file gives "", not nullopt.
TEST_F(AssetsTest, FindsResourcesWithoutTheirExtension) {
    content.Write("resources/Texts/v1.2.bytes", "");
    content.Write("resources/App.json", R"({"port": 80})");
    content.Write("outside.txt", "no");
    EXPECT_EQ(assets.ReadResource("Texts/v1.2"), "");
    EXPECT_EQ(assets.ReadSettings("App").value().at("port"), 80);
    EXPECT_FALSE(assets.ReadSettings("Missing").has_value());
    EXPECT_EQ(assets.ReadResource("../outside"), std::nullopt);
}

}  // namespace
}  // namespace Engine
