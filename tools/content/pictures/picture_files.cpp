/*
 * Turns a cut picture into the four files that are kept for it, and a folder of those files back
 * into paths and numbers. EncodePicture writes the facts and PictureFiles::In reads them under the
 * same keys, so a change to one needs the same in the other.
 */
#include "content/pictures/picture_files.h"

#include <fmt/format.h>

#include "content/pipeline/digest.h"
#include "content/pipeline/source_files.h"
#include "data/bundle/binary_assets.h"
#include "data/bundle/bundle_file.h"
#include "engine/core/json.h"

namespace Tindra::Content {
namespace {

constexpr char cBundle[] = "bundle.zip";
constexpr char cPreview[] = "preview.png";
constexpr char cFinished[] = "finished.png";
constexpr char cFacts[] = "facts.json";

// 28 bits, so that a version survives every 32-bit field on its way.
constexpr int cVersionDigits = 7;

}  // namespace

std::int64_t VersionOf(const PictureBundle& bundle) {
    std::string fragments;
    for (const auto& [difficulty, level] : bundle.levels) {
        for (std::size_t i = 0; i < level.positions.size(); ++i) {
            const Engine::Vec2i pixel = level.ConvertWorldToPixel(level.positions[i]);
            // The colours themselves are not part of the text, only their numbers, so a new shade
            // alone leaves the version as it is.
            fragments += fmt::format("{} {} {} {} ", difficulty, pixel.x, pixel.y, level.colorIds[i]);
            fragments += EncodeMask(bundle.masks.at(level.textureIDs[i]));
        }
    }
    // Seven hexadecimal digits give 0 to 268435455, and adding 1 keeps 0 out of use.
    return 1 + std::stoll(Digest(fragments).substr(0, cVersionDigits), nullptr, 16);
}

AssetCache::Files EncodePicture(const Picture& picture) {
    std::string bundle = WriteBundle(picture.bundle);
    ReadBundle(bundle);

    // The size and the counts of fragments and colours describe difficulty 0; a bundle without it
    // throws here.
    const LevelData& level = picture.bundle.levels.at(0);
    const nlohmann::json facts{
        {"width", level.upscaledTexSize.x},     {"height", level.upscaledTexSize.y},
        {"version", VersionOf(picture.bundle)}, {"fragments", level.positions.size()},
        {"colors", level.colors.size()},        {"difficulties", picture.bundle.levels.size()}};
    // An upscaled image in the bundle is passed on byte for byte as the finished file; without
    // one, the finished drawing is encoded.
    return {{cBundle, std::move(bundle)},
            {cPreview, picture.lineArt.EncodePng()},
            {cFinished, picture.bundle.upscaled ? *picture.bundle.upscaled : picture.finished.EncodePng()},
            {cFacts, facts.dump()}};
}

PictureFiles PictureFiles::In(const std::filesystem::path& folder) {
    const nlohmann::json facts = ReadJsonSource(folder / cFacts);
    return {.bundle = folder / cBundle,
            .preview = folder / cPreview,
            .finished = folder / cFinished,
            .size = {facts.at("width").get<int>(), facts.at("height").get<int>()},
            .version = facts.at("version"),
            .fragments = facts.at("fragments"),
            .colors = facts.at("colors"),
            .difficulties = facts.at("difficulties")};
}

}  // namespace Tindra::Content
