/*
 * Goes through the scores in the folder's JSON files, fetches a WAV file for each through the
 * cache, and links it into the output under the score's key. Synthesis is handed over as a
 * callback for the cache to use.
 */
#include "content/sounds/sound_outputs.h"

#include <fmt/format.h>

#include "content/pipeline/asset_cache.h"
#include "content/pipeline/content_error.h"
#include "content/pipeline/output_tree.h"
#include "content/pipeline/source_files.h"
#include "content/sounds/synthesiser.h"
#include "engine/core/json.h"
#include "sound_code_hash.h"

namespace Tindra::Content {

namespace fs = std::filesystem;

void WriteSounds(const fs::path& folder, const AssetCache& cache, OutputTree& output) {
    constexpr char cFile[] = "sound.wav";
    for (const fs::path& file : FilesBelow(folder)) {
        const nlohmann::json scores = ReadJsonSource(file);
        for (const auto& [key, score] : scores.items()) {
            const fs::path made = Blaming(fmt::format("{}: \"{}\"", file.string(), key), [&] {
                // The request holds the code hash and the whole score, so a change to either asks
                // for a different entry. The catalogue key is left out, so renaming a sound does
                // not alter the request.
                return cache.Get(fmt::format("sound {} {}", cSoundCodeHash, score.dump()),
                                 [&] { return AssetCache::Files{{cFile, Synthesise(score)}}; });
            });
            const fs::path path = fmt::format("sounds/{}.wav", key);
            output.Link(path, made / cFile);
            output.AddToCatalogue(key, path);
        }
    }
}

}  // namespace Tindra::Content
