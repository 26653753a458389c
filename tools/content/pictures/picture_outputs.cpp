/*
 * Cuts pictures through the cache and links the results into the output tree. CutAll comes first
 * and gives a map by picture name; WritePictures then takes the files from that map for the
 * server's folders, the pack covers, the previews and the few built-in bundles. The map must
 * therefore hold every recipe of the library.
 */
#include "content/pictures/picture_outputs.h"

#include <fmt/format.h>

#include "content/art/families/picture_maker.h"
#include "content/pictures/covers.h"
#include "content/pipeline/content_error.h"
#include "content/pipeline/digest.h"
#include "content/pipeline/output_tree.h"
#include "content/pipeline/parallel_jobs.h"

namespace Tindra::Content {

namespace fs = std::filesystem;

namespace {

constexpr char cServerBundles[] = "bundles-v1";
constexpr char cServerPacks[] = "packs-v1";
constexpr char cFullBundle[] = "bundleAndroid";
constexpr char cReducedBundle[] = "bundleAndroid_small";
constexpr char cFallbackPreview[] = "_background_preview_fallback";

// These open without a download even when the content server is far away.
constexpr std::size_t cBuiltInPerCategory = 2;

// Leaves out the name and the groups, so renaming a picture or moving it to another pack reuses
// its entry. A new field that changes the cut files must be added here.
std::string CacheKeyOf(const PictureRecipe& recipe) {
    return fmt::format("picture {} {}", recipe.fill, recipe.art.dump());
}

fs::path CutOne(const PictureRecipe& recipe, const AssetCache& cache) {
    return Blaming(recipe.where, [&] {
        return cache.Get(CacheKeyOf(recipe), [&] {
            Picture picture = MakePicture(recipe.art);
            // Leaves the upscaled image out of the bundle; EncodePicture then encodes the finished
            // drawing for the separate file.
            if (recipe.fill) picture.bundle.upscaled.reset();
            return EncodePicture(picture);
        });
    });
}

void WriteServerFiles(const PictureRecipe& recipe, const PictureFiles& files, OutputTree& output) {
    const fs::path folder = fs::path(cServerBundles) / recipe.id;
    // Flat colours pack so well that every device gets the same bundle.
    output.Link(folder / cFullBundle, files.bundle);
    output.Link(folder / cReducedBundle, files.bundle);
    output.Link(folder / "preview.png", files.preview);
    output.Link(folder / "upscaled.png", files.finished);
}

void WriteBuiltInFiles(const PictureLibrary& library, const CutPictures& pictures, OutputTree& output) {
    for (const PictureRecipe* recipe : library.GroupNamed("all")) {
        const PictureFiles& files = pictures.at(recipe->name);
        const fs::path preview = fmt::format("previews/{}.png", recipe->id);
        output.Link(preview, files.preview);
        output.AddToCatalogue(recipe->id + "_preview", preview);

        // Pictures get into "all" through a category, so front() and at() find one here.
        const PictureLibrary::Group& home = library.Categories().at(recipe->categories.front());
        // Only the category listed first counts: places 0 and 1 in it get a built-in bundle, the
        // third picture only its preview.
        if (std::ranges::find(home, recipe) - home.begin() < std::ptrdiff_t{cBuiltInPerCategory}) {
            output.Link(fmt::format("MatchBundles/{}_{}", recipe->id, cReducedBundle), files.bundle);
        }
    }
}

void WriteCovers(const std::string& pack, const PictureLibrary::Group& members, const CutPictures& pictures,
                 const AssetCache& cache, OutputTree& output) {
    // Gathers every member's key in order, so a changed picture, a new member or a new order makes
    // the covers again.
    std::string key = "covers";
    std::vector<fs::path> images;
    for (const PictureRecipe* recipe : members) {
        key += CacheKeyOf(*recipe);
        images.push_back(pictures.at(recipe->name).finished);
    }
    for (const fs::path& cover :
         fs::directory_iterator(cache.Get(key, [&] { return MakePackCovers(images); }))) {
        output.Link(fs::path(cServerPacks) / IdFor("pack", pack) / cover.filename(), cover);
    }
}

void WriteFallbackPreview(const AssetCache& cache, OutputTree& output) {
    const std::string name = "fallback.png";
    // A fixed key is enough because the image has no inputs; the cache adds the hash of the maker
    // code itself.
    const fs::path folder =
        cache.Get(cFallbackPreview, [&] { return AssetCache::Files{{name, MakeFallbackPreview()}}; });
    output.Link("previews/" + name, folder / name);
    output.AddToCatalogue(cFallbackPreview, "previews/" + name);
}

// The game does not read it: it is for people and tests, who know a picture by its name.
void WriteIds(const PictureLibrary& library, OutputTree& output) {
    nlohmann::json ids;
    for (const PictureRecipe& recipe : library.Recipes()) ids[recipe.name] = recipe.id;
    output.Write("picture_ids.json", ids.dump(1));
}

}  // namespace

CutPictures CutAll(const std::vector<PictureRecipe>& recipes, const AssetCache& cache,
                   std::ostream& progress) {
    std::vector<Job> jobs;
    for (const PictureRecipe& recipe : recipes) {
        // Jobs refer to the recipes and the cache, so they must not outlive this call. Two recipes
        // with equal keys may both get a job; the cache keeps one result.
        if (!cache.Has(CacheKeyOf(recipe)))
            jobs.push_back({"Cut " + recipe.name, [&] { CutOne(recipe, cache); }});
    }
    RunJobs(jobs, progress);

    CutPictures pictures;
    for (const PictureRecipe& recipe : recipes) {
        const PictureFiles& files = pictures[recipe.name] = PictureFiles::In(CutOne(recipe, cache));
        // The number of difficulties is known only from the cut files, so the check waits until
        // here and covers cached pictures as well: three difficulties allow 0 to 2.
        if (recipe.difficulty < 0 || recipe.difficulty >= files.difficulties) {
            throw ContentError(recipe.where, fmt::format("its art has no difficulty {}", recipe.difficulty));
        }
    }
    return pictures;
}

// Leaves the tree open: the catalogue is written and old files are swept only in
// OutputTree::Finish, which has to follow.
void WritePictures(const PictureLibrary& library, const CutPictures& pictures, const AssetCache& cache,
                   OutputTree& output) {
    for (const PictureRecipe& recipe : library.Recipes())
        WriteServerFiles(recipe, pictures.at(recipe.name), output);
    for (const auto& [pack, members] : library.Packs()) WriteCovers(pack, members, pictures, cache, output);
    WriteBuiltInFiles(library, pictures, output);
    WriteFallbackPreview(cache, output);
    WriteIds(library, output);
}

}  // namespace Tindra::Content
