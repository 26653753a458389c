// tindra-content: builds the game's content, cuts a single drawing, or lays pictures or a level out for a
// look.
#include <iostream>

#include <CLI/CLI.hpp>

#include "content/art/families/picture_maker.h"
#include "content/build_content.h"
#include "content/levels/level_outputs.h"
#include "content/pictures/contact_sheet.h"
#include "content/pipeline/content_error.h"
#include "data/bundle/bundle_file.h"
#include "engine/storage/files.h"

namespace Tindra::Content {
namespace {

namespace fs = std::filesystem;

// The exit codes let a script tell work that failed from a command line that could not be read.
constexpr int cFailure = 1;
constexpr int cBadUsage = 2;

void CutDrawing(const fs::path& svg, const fs::path& output) {
    const Picture picture = Blaming(svg, [&] { return CutSvg(svg); });
    Engine::WriteFile(fs::absolute(output), WriteBundle(picture.bundle));
    // The line printed counts the first level of the bundle alone.
    const LevelData& level = picture.bundle.levels.at(0);
    std::cout << level.positions.size() << " fragments in " << level.colors.size() << " colours\n";
}

void DrawSheet(const fs::path& source, const std::string& filter, const fs::path& cache,
               const fs::path& png) {
    std::vector<PictureRecipe> recipes = ReadRecipes(source);
    // Without "--only" the filter is empty, which find() meets in every name, so all the recipes
    // stay.
    std::erase_if(recipes,
                  [&](const PictureRecipe& recipe) { return recipe.name.find(filter) == filter.npos; });
    // A filter that matches nothing is reported here instead of giving an empty sheet.
    if (recipes.empty()) throw ContentError(source, "there is no picture to show");
    WriteContactSheet(recipes, CutAll(recipes, AssetCache(cache), std::cout), png);
}

void DrawLevel(const fs::path& source, const fs::path& png) {
    // Reads all the levels of the folder, since they share one table of props, so an error in a
    // neighbouring level stops this one too. The path is made absolute first because a bare
    // "beach.json" has an empty parent path.
    const std::vector<LevelRecipe> recipes = ReadLevelRecipes(fs::absolute(source).parent_path());
    const auto recipe = std::ranges::find(recipes, source.stem().string(), &LevelRecipe::name);
    if (recipe == recipes.end()) throw ContentError(source, "this is no level");
    Engine::WriteFile(fs::absolute(png), Blaming(source, [&] { return DrawWholeLevel(*recipe); }));
}

// The options write into these locals, and the callbacks hold references to them. The callbacks
// run inside parse(), once the values are in, so the work itself happens there. The subcommands
// can share `input` and `output` because exactly one of them runs.
int Run(int argc, char** argv) {
    CLI::App app("Makes Tindra's content; see docs/content.md.", "tindra-content");
    // Falling through lets "--cache" stand after the subcommand as well. Subcommands inherit this
    // when they are added, so it has to be set before them.
    app.require_subcommand(1)->fallthrough();
    fs::path input;
    fs::path output;
    fs::path pictures;
    fs::path cache = TINDRA_DEFAULT_CACHE;
    std::string filter;
    float sharpness = 1;
    // The command line takes precedence over the environment variable, which takes precedence over
    // the default.
    app.add_option("--cache", cache, "Where cut pictures are kept")->envname("TINDRA_CONTENT_CACHE");

    CLI::App* build = app.add_subcommand("build", "Make the shipped files and the content server's tree");
    build->add_option("SOURCES", input, "The folder of tables, texts and pictures")
        ->required()
        ->check(CLI::ExistingDirectory);
    build->add_option("OUT", output, "The folder to make")->required();
    build->add_option("--pictures", pictures, "Recipes to use in place of SOURCES/pictures");
    build->add_option("--sharpness", sharpness, "Below 1, the levels get smaller pictures")
        ->check(CLI::Range(0.1, 1.0));
    build->callback([&] {
        // The default folder depends on SOURCES, so it is chosen here, after parsing.
        BuildContent({input, pictures.empty() ? input / "pictures" : pictures, cache, output}, std::cout,
                     sharpness);
    });

    CLI::App* cut = app.add_subcommand("cut", "Cut a flat-colour drawing into a picture bundle");
    cut->add_option("IN", input, "The SVG drawing")->required()->check(CLI::ExistingFile);
    cut->add_option("OUT", output, "The bundle to write")->required();
    cut->callback([&] { CutDrawing(input, output); });

    CLI::App* sheet =
        app.add_subcommand("sheet", "Draw a contact sheet of the pictures in a file of recipes");
    sheet->add_option("RECIPES", input, "The JSON file")->required()->check(CLI::ExistingFile);
    sheet->add_option("OUT", output, "The PNG to write")->required();
    sheet->add_option("--only", filter, "Show only the pictures whose names hold this text");
    sheet->callback([&] { DrawSheet(input, filter, cache, output); });

    CLI::App* level = app.add_subcommand("level", "Draw a whole hidden-pet level");
    level->add_option("RECIPE", input, "The JSON file")->required()->check(CLI::ExistingFile);
    level->add_option("OUT", output, "The PNG to write")->required();
    level->callback([&] { DrawLevel(input, output); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, with an exit code of 0. exit() prints the
        // help or the message, and every other code becomes cBadUsage. Errors from the work itself
        // are of other types and go on to main.
        return app.exit(error) == 0 ? 0 : cBadUsage;
    }
    return 0;
}

}  // namespace
}  // namespace Tindra::Content

int main(int argc, char** argv) {
    // Errors from any subcommand end here, as one line on the error stream and a code of 1.
    try {
        return Tindra::Content::Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tindra-content: " << error.what() << '\n';
        return Tindra::Content::cFailure;
    }
}
