/*
 * Turns level recipes into files: a JSON description, a preview, the ground and one picture for
 * each cutout. WriteLevels makes jobs for the levels that the cache lacks, runs them, and then
 * goes through all recipes in order to link the files and enter them in the catalogue.
 * DrawWholeLevel bypasses the cache and returns a single picture with the pets in place.
 */
#include "content/levels/level_outputs.h"

#include <fmt/format.h>

#include "content/levels/hiding_places.h"
#include "content/pipeline/asset_cache.h"
#include "content/pipeline/content_error.h"
#include "content/pipeline/output_tree.h"
#include "content/pipeline/parallel_jobs.h"
#include "content/pipeline/source_files.h"
#include "engine/core/json.h"
#include "level_code_hash.h"

namespace Tindra::Content {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Pixels to a world unit. The props stay crisp at the closest zoom; the ground has only soft shapes.
constexpr float cPropDensity = 256;
constexpr float cGroundDensity = 112;
constexpr float cPreviewDensity = 64;
constexpr float cPreviewSide = 10;

// KeyOf recognises the first two by these names. The underscore sets all three apart from the
// props' pictures, which are named after the props and lie beside them.
constexpr char cDescriptionFile[] = "_level.json";
constexpr char cPreviewFile[] = "_preview.png";
constexpr char cGround[] = "_ground";

std::string ImageKey(const LevelRecipe& recipe, std::string_view image) {
    return fmt::format("Hog/{}/{}", recipe.name, image);
}

Json Describe(const std::string& key, const Rect& rect, bool isFlipped) {
    // Three decimals are kept, so 1.23456 becomes 1.235.
    const auto rounded = [](double length) { return std::round(length * 1000) / 1000; };
    Json entry{{"image", key},
               {"x", rounded(rect.Center().x)},
               {"y", rounded(-rect.Center().y)},
               {"width", rounded(rect.Width())},
               {"height", rounded(rect.Height())}};
    if (isFlipped) entry["flip"] = true;
    return entry;
}

std::string Describe(const LevelRecipe& recipe, const LevelLayers& layers) {
    Json level{{"surround", recipe.color.ToHex()},
               {"ground", Json::array({Describe(ImageKey(recipe, cGround), recipe.Area(), false)})}};
    // The ground picture is already first in "ground", so the pieces behind the pets follow it.
    // The other two lists come into being with their first piece; an empty one leaves no key.
    for (const auto& [list, pieces] :
         {std::pair{"ground", &layers.behind}, {"pets", &layers.pets}, {"cover", &layers.cover}}) {
        for (const Piece& piece : *pieces)
            level[list].push_back(
                Describe(ImageKey(recipe, piece.cutout->Name()), piece.rect, piece.isFlipped));
    }
    return level.dump();
}

// Layers are painted in the order given, later ones on top, and no layers at all give the bare
// ground. The image measures the area times the density: 10 units at 64 make 640 pixels.
std::string DrawPng(const Scenery& scenery, const Rect& area, float density,
                    std::initializer_list<const std::vector<Piece>*> layers) {
    Surface surface(area.Size() * density);
    const Surface::Context context = DrawArea(surface, area);
    scenery.DrawGround(context.get());
    for (const auto* pieces : layers) {
        for (const Piece& piece : *pieces) {
            // Drawing renders the SVG anew each time, so pieces outside the area are skipped.
            if (piece.rect.Overlaps(area)) piece.cutout->Draw(context.get(), piece.rect, piece.isFlipped);
        }
    }
    return surface.EncodePng();
}

AssetCache::Files MakeLevel(const LevelRecipe& recipe, float sharpness) {
    const Scenery scenery(recipe);
    // The preview gives no pet away.
    const Rect middle = Rect::FromCenter({0, 0}, Vec2(cPreviewSide));
    // The list is evaluated in order, so a level without a fair hiding place throws before any
    // picture is drawn.
    AssetCache::Files files{
        {cDescriptionFile, Describe(recipe, HidePets(scenery))},
        {cPreviewFile, DrawPng(scenery, middle, cPreviewDensity * sharpness, {&scenery.Pieces()})},
        {std::string(cGround) + ".png", DrawPng(scenery, recipe.Area(), cGroundDensity * sharpness, {})}};
    // The pets are cutouts too. The pictures are never mirrored; that is left to the "flip" entry.
    for (const auto& [name, cutout] : scenery.Cutouts())
        files[name + ".png"] = cutout.EncodePng(cPropDensity * sharpness);
    return files;
}

// For images this must give the same key that Describe wrote: "Ball.png" in level "Park" becomes
// "Hog/Park/Ball" in both.
std::string KeyOf(const LevelRecipe& recipe, const fs::path& file) {
    if (file.filename() == cDescriptionFile) return recipe.name;
    if (file.filename() == cPreviewFile) return recipe.name + "_Preview";
    return ImageKey(recipe, file.stem().string());
}

}  // namespace

void WriteLevels(const std::vector<LevelRecipe>& recipes, float sharpness, const AssetCache& cache,
                 OutputTree& output, std::ostream& progress) {
    // A change to the code hash, the sharpness or the recipe's fingerprint gives a new key, so
    // older files are not taken for current ones.
    const auto cacheKey = [&](const LevelRecipe& recipe) {
        return fmt::format("level {} {} {}", cLevelCodeHash, sharpness, recipe.fingerprint);
    };
    const auto make = [&](const LevelRecipe& recipe) {
        return Blaming(recipe.where, [&] {
            return cache.Get(cacheKey(recipe), [&] { return MakeLevel(recipe, sharpness); });
        });
    };
    std::vector<Job> jobs;
    for (const LevelRecipe& recipe : recipes) {
        // The job holds references to `make` and to an element of `recipes`, so both must live
        // until it has run.
        if (!cache.Has(cacheKey(recipe))) jobs.push_back({"Drew " + recipe.name, [&] { make(recipe); }});
    }
    RunJobs(jobs, progress);

    // `output` is touched only here, after the jobs, so they do not share it and its order is that
    // of the recipes.
    for (const LevelRecipe& recipe : recipes) {
        for (const fs::path& file : FilesBelow(make(recipe))) {
            const fs::path path = "levels" / fs::path(recipe.name) / file.filename();
            output.Link(path, file);
            output.AddToCatalogue(KeyOf(recipe, file), path);
        }
    }
}

std::string DrawWholeLevel(const LevelRecipe& recipe) {
    const Scenery scenery(recipe);
    const LevelLayers layers = HidePets(scenery);
    // The cover comes last so that it lies over the pets.
    return DrawPng(scenery, recipe.Area(), cPreviewDensity, {&layers.behind, &layers.pets, &layers.cover});
}

}  // namespace Tindra::Content
