/*
 * Runs the build as one fixed sequence: read and check the sources, cut the pictures, then write
 * each kind of output into a single tree. Later steps lean on earlier ones: the documents need the
 * languages of the translations, and the tables need the picture library and, when written, the
 * cut pictures. The cache is shared by pictures, levels and sounds.
 */
#include "content/build_content.h"

#include "content/levels/level_outputs.h"
#include "content/pictures/picture_outputs.h"
#include "content/pipeline/content_error.h"
#include "content/pipeline/output_tree.h"
#include "content/pipeline/source_files.h"
#include "content/sounds/sound_outputs.h"
#include "content/tables/game_tables.h"
#include "content/texts/documents.h"
#include "content/texts/translations.h"
#include "engine/core/json.h"
#include "frame/storage/hidden_helpers.h"

namespace Tindra::Content {

namespace fs = std::filesystem;

namespace {

constexpr char cResources[] = "resources";
constexpr char cAssets[] = "assets";
constexpr char cAppSettings[] = "App/SingletonsData/AppSettings.json";

// The game reads the tables under the key in its settings, or under the default one without settings.
void UseTheGamesScrambling(const fs::path& settingsFile) {
    if (!fs::exists(settingsFile)) return;
    Blaming(settingsFile, [&] {
        // A settings file without a "Scrambling" entry yields the default settings, just as a
        // missing file leaves them in place.
        Orvane::HiddenHelpers::Configure(
            ReadJsonSource(settingsFile).value("Scrambling", Orvane::ScramblingSettings{}));
    });
}

void CopyReadyMadeFiles(const fs::path& sources, OutputTree& output) {
    for (const fs::path& file : FilesBelow(sources / cResources)) {
        output.Write(file.lexically_relative(sources), ReadSource(file));
    }
    for (const fs::path& file : FilesBelow(sources / cAssets)) {
        const fs::path path = file.lexically_relative(sources);
        output.Write(path, ReadSource(file));
        // The catalogue name is the path below the assets folder without its extension:
        // assets/ui/logo.png is listed as ui/logo. Files that differ only in extension would share
        // a name.
        output.AddToCatalogue(path.lexically_relative(cAssets).replace_extension(), path);
    }
}

}  // namespace

void BuildContent(const BuildFolders& folders, std::ostream& progress, float sharpness) {
    // Everything is checked before the first picture is cut, so that a slip costs no waiting.
    const PictureLibrary library(folders.pictures);
    const Translations translations(folders.sources / "texts");
    const Documents documents(folders.sources / "legal", translations.Languages());
    const GameTables tables(folders.sources / "tables", library, translations);
    const std::vector<LevelRecipe> levels = ReadLevelRecipes(folders.sources / "levels");
    tables.CheckHiddenPets(levels);
    // Sets state for the whole process, so it must come before the tables are written. Standing
    // here, it also reports a faulty settings file before any picture is cut.
    UseTheGamesScrambling(folders.sources / cResources / cAppSettings);

    OutputTree output(folders.output);
    const AssetCache cache(folders.cache);
    const CutPictures pictures = CutAll(library.Recipes(), cache, progress);
    WritePictures(library, pictures, cache, output);
    WriteLevels(levels, sharpness, cache, output, progress);
    WriteSounds(folders.sources / "sounds", cache, output);
    tables.Write(pictures, output);
    translations.Write(output);
    documents.Write(output);
    CopyReadyMadeFiles(folders.sources, output);
    output.Finish();
}

}  // namespace Tindra::Content
