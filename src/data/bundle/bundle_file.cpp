/*
 * Packs a picture bundle into a zip and reads it back with a size limit on each entry. The entry
 * names are the schema: `data` or `data_N` for a level, the decimal texture id for a mask, and two
 * fixed names for the finished image and the outline. Reading starts with the levels, because the
 * masks are found through their texture ids and checked against their positions. A decoder's
 * BundleError is thrown again with the name of the entry in front.
 */
#include "data/bundle/bundle_file.h"

#include <charconv>

#include "data/bundle/binary_assets.h"
#include "data/bundle/level_data_json.h"
#include "data/bundle/zip_archive.h"

namespace Tindra {
namespace {

constexpr char cUpscaled[] = "upscaled";
constexpr char cOutline[] = "outline";

// A few kilobytes of zip can unpack to gigabytes.
constexpr std::size_t cMebibyte = 1 << 20;
constexpr std::size_t cMaxLevelBytes = 16 * cMebibyte;
constexpr std::size_t cMaxAssetBytes = 64 * cMebibyte;
constexpr std::size_t cMaxMaskPixels = 256 * cMebibyte;
constexpr std::size_t cMaxLevels = 8;

std::string LevelName(int difficulty) {
    return difficulty == 0 ? "data" : fmt::format("data_{}", difficulty);
}

// Recognises a level by a round trip through `LevelName`. `data_2` gives 2. In `data` there is no
// underscore, so `npos + 1` wraps to 0, the parse fails and leaves 0, and the name matches.
// `data_0`, `data_02` and `data_2x` parse too, but are not what `LevelName` writes, so they are
// refused.
std::optional<int> DifficultyNamedBy(std::string_view name) {
    int difficulty = 0;
    const std::string_view digits = name.substr(name.find('_') + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), difficulty);
    if (difficulty < 0 || name != LevelName(difficulty)) return std::nullopt;
    return difficulty;
}

// An absent entry comes back as an empty optional, and the caller decides whether that is an
// error. The zip is read outside the `try`, so only the decoder's failures get the name added
// here.
template <class Decode>
auto ReadAsset(const ZipReader& zip, const std::string& name, std::size_t maxSize, Decode decode) {
    const std::optional<std::string> bytes = zip.Read(name, maxSize);
    try {
        return bytes ? std::optional(decode(*bytes)) : std::nullopt;
    } catch (const BundleError& error) {
        throw BundleError("\"{}\": {}", name, error.what());
    }
}

std::map<int, LevelData> ReadLevels(const ZipReader& zip) {
    std::map<int, LevelData> levels;
    for (const std::string& name : zip.Names()) {
        const std::optional<int> difficulty = DifficultyNamedBy(name);
        // Other entries, such as masks, are passed over, and of two entries for one difficulty the
        // first that was read stays.
        if (!difficulty || levels.contains(*difficulty)) continue;
        // Tested before the read, so a ninth difficulty fails without being unpacked.
        if (levels.size() == cMaxLevels) throw BundleError("there are more than {} difficulties", cMaxLevels);
        if (auto level = ReadAsset(zip, name, cMaxLevelBytes, ParseLevelData))
            levels[*difficulty] = std::move(*level);
    }
    // Difficulty 0 is the one level that a bundle cannot do without.
    if (!levels.contains(0)) throw BundleError("\"{}\" is missing", LevelName(0));
    return levels;
}

bool LiesInside(const LevelData& level, std::size_t fragment, const FragmentMask& mask) {
    const Engine::Vec2i min = level.ConvertWorldToPixel(level.positions[fragment]);
    // What is left beyond the mask's far edges. With a picture 100 wide and a mask starting at 90,
    // a width of 10 leaves 0 and fits, while 11 leaves -1 and does not.
    const Engine::Vec2i room = level.upscaledTexSize - min - mask.size;
    return min.x >= 0 && min.y >= 0 && room.x >= 0 && room.y >= 0;
}

// Decodes each mask once, however many fragments and difficulties share it, but checks its place
// for each use, since the positions differ. The level parser has already made sure that there is a
// position for each texture id.
void ReadMasks(const ZipReader& zip, PictureBundle& bundle) {
    std::size_t pixels = 0;  // For each use, since the game copies a shared mask for each fragment.
    for (const auto& [difficulty, level] : bundle.levels) {
        for (std::size_t fragment = 0; fragment < level.textureIDs.size(); ++fragment) {
            const int id = level.textureIDs[fragment];
            if (!bundle.masks.contains(id)) {
                auto mask = ReadAsset(zip, std::to_string(id), cMaxAssetBytes, DecodeMask);
                // An id without an entry is no error here; it gets no mask and adds nothing to the
                // total.
                if (!mask) continue;
                bundle.masks[id] = std::move(*mask);
            }
            const FragmentMask& mask = bundle.masks[id];
            if (!LiesInside(level, fragment, mask)) {
                throw BundleError("\"{}\": the mask of fragment {} is not inside the picture",
                                  LevelName(difficulty), fragment);
            }
            // Widened before multiplying, and compared after each addition. Masks of 1024 x 1024
            // reach the limit with 256 uses, and the next use exceeds it.
            pixels += static_cast<std::size_t>(mask.size.x) * mask.size.y;
            if (pixels > cMaxMaskPixels)
                throw BundleError("the masks are too large: over {} pixels", cMaxMaskPixels);
        }
    }
}

}  // namespace

PictureBundle ReadBundle(std::string_view file) {
    const ZipReader zip(file);
    // The members are initialised in this order, so a fault in the levels is reported before the
    // image is unpacked. The image may be absent; the outline below may not.
    PictureBundle bundle{.levels = ReadLevels(zip), .upscaled = zip.Read(cUpscaled, cMaxAssetBytes)};
    auto outline = ReadAsset(zip, cOutline, cMaxAssetBytes, DecodeOutline);
    if (!outline) throw BundleError("\"{}\" is missing", cOutline);
    bundle.outline = std::move(*outline);
    ReadMasks(zip, bundle);
    return bundle;
}

std::string WriteBundle(const PictureBundle& bundle) {
    std::vector<ZipEntry> entries;
    entries.reserve(bundle.levels.size() + bundle.masks.size());
    for (const auto& [difficulty, level] : bundle.levels)
        entries.push_back({LevelName(difficulty), FormatLevelData(level)});
    // A bundle without the finished image gets no entry for it, which `ReadBundle` turns back into
    // an empty optional.
    if (bundle.upscaled) entries.push_back({cUpscaled, *bundle.upscaled, false});
    entries.push_back({cOutline, EncodeOutline(bundle.outline)});
    for (const auto& [id, mask] : bundle.masks) entries.push_back({std::to_string(id), EncodeMask(mask)});
    return WriteZip(entries);
}

}  // namespace Tindra
