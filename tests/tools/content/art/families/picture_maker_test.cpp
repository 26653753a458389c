/*
 * Draws pictures from small recipes and looks at the bundles that come back. `Art` supplies a base
 * recipe and each case overrides only what it is about, so a failure points at the changed fields.
 */
#include "content/art/families/picture_maker.h"

#include <gmock/gmock.h>

#include "engine/core/json.h"

namespace Tindra::Content {
namespace {

using nlohmann::json;

// `update` replaces whole top-level values: a "size" of 0 and 128 takes the place of both numbers,
// and a key not in the base, such as "seed", is added.
json Art(const json& changes) {
    json art{{"family", "mandala"}, {"palette", "iris"}, {"size", {128, 128}}};
    art.update(changes);
    return art;
}

TEST(PictureMaker, ARecipeAlwaysGivesTheSamePictureAndAnotherSeedAnother) {
    const PictureBundle first = MakePicture(Art({{"seed", 1}})).bundle;
    EXPECT_TRUE(first == MakePicture(Art({{"seed", 1}})).bundle);
    // Only the outlines are compared, so a difference elsewhere in the bundle cannot satisfy this.
    EXPECT_FALSE(first.outline == MakePicture(Art({{"seed", 2}})).bundle.outline);
}

// Otherwise only the release build, which has no sanitizers, would run the families.
TEST(PictureMaker, EveryFamilyDrawsSomethingToColour) {
    for (const char* family :
         {"bauble", "bouquet", "butterfly", "egg", "fans", "garden", "glass", "heart", "meadow", "mosaic",
          "peacock", "quilt", "reef", "sea", "sky", "teapot", "tiles", "town", "tree"}) {
        EXPECT_GT(MakePicture(Art({{"family", family}, {"size", {256, 256}}})).bundle.masks.size(), 3u)
            << family;
    }
    // This drawing refers to its own parts, which takes a namespace that the sketch has to declare.
    for (const char* family : {"plate", "stamp", "wreath"}) {
        EXPECT_GT(MakePicture(Art({{"family", family},
                                   {"subject", "ferris_wheel"},
                                   {"accents", {"tulip"}},
                                   {"size", {256, 256}}}))
                      .bundle.masks.size(),
                  3u)
            << family;
    }
}

TEST(PictureMaker, SaysWhatIsWrongWithARecipe) {
    const std::vector<std::pair<json, std::string>> cases{
        {{{"family", "cubism"}}, "cubism"},
        {{{"palette", "mud"}}, "mud"},
        {{{"family", "wreath"}, {"subject", "gryphon"}}, "gryphon"},
        {{{"size", {0, 128}}}, "size"},
        {{{"difficulties", 0}}, "difficulties"},
    };
    // The message has to name the wrong value, or for the two numeric cases the field, so that one
    // can find it in a recipe.
    for (const auto& [changes, word] : cases) {
        EXPECT_THAT([&] { MakePicture(Art(changes)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(word)));
    }
}

}  // namespace
}  // namespace Tindra::Content
