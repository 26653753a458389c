/*
 * Turns a recipe into a picture: the JSON is read into a design, the family it names draws that
 * onto a sketch, and the sketch's SVG goes to the cutter. A drawing on disk skips the first steps
 * and goes straight to the cutter. Bad input is reported by exceptions, so no half-made picture is
 * returned.
 */
#include "content/art/families/picture_maker.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "content/art/families/families.h"
#include "engine/core/json.h"
#include "engine/storage/files.h"

namespace Tindra::Content {
namespace {

constexpr int cUsualSide = 1536;
constexpr int cMaxSide = 4096;
constexpr int cMaxDetail = 8;
constexpr int cMaxDifficulties = 4;

struct Family {
    std::string_view name;
    void (*draw)(Sketch&);
};

// The names are what recipes write under "family", matched exactly, so renaming one breaks the
// recipes that use it. The order does not matter to the search.
constexpr Family cFamilies[]{
    {"bauble", DrawBauble},
    {"bouquet", DrawBouquet},
    {"butterfly", DrawButterfly},
    {"egg", DrawPaintedEgg},
    {"fans", DrawFans},
    {"garden", DrawGarden},
    {"glass", DrawGlass},
    {"heart", DrawPaintedHeart},
    {"mandala", DrawMandala},
    {"meadow", DrawMeadow},
    {"mosaic", DrawMosaic},
    {"peacock", DrawPeacock},
    {"plate", DrawPlate},
    {"quilt", DrawQuilt},
    {"reef", DrawReef},
    {"sampler", DrawSampler},
    {"sea", DrawSea},
    {"sky", DrawSky},
    {"stamp", DrawStamp},
    {"teapot", DrawTeapot},
    {"tiles", DrawTiles},
    {"town", DrawTown},
    {"tree", DrawTreeOfLife},
    {"wreath", DrawWreath},
};

const Family& FindFamily(const std::string& name) {
    const auto found = std::ranges::find(cFamilies, name, &Family::name);
    if (found == std::end(cFamilies)) throw std::runtime_error(fmt::format("unknown family \"{}\"", name));
    return *found;
}

int InRange(std::string_view field, int value, int max) {
    // Both ends are allowed: a detail of 8 passes, while 0 or 9 throws with the field's name in
    // the message.
    if (value < 1 || value > max)
        throw std::runtime_error(fmt::format("\"{}\" must be from 1 to {}", field, max));
    return value;
}

Design ReadDesign(const nlohmann::json& art) {
    const auto [width, height] = art.value("size", std::array{cUsualSide, cUsualSide});
    // The palette has no fallback, so a recipe without one throws. The other fields here have
    // defaults.
    return {.palette = Palette::Named(art.at("palette").get<std::string>()),
            .seed = art.value("seed", 0u),
            .subject = art.value("subject", ""),
            .accents = art.value("accents", std::vector<std::string>{}),
            .detail = InRange("detail", art.value("detail", 1), cMaxDetail),
            .size = {InRange("size", width, cMaxSide), InRange("size", height, cMaxSide)}};
}

}  // namespace

Picture MakePicture(const nlohmann::json& art) {
    const Design design = ReadDesign(art);
    Sketch sketch(design);
    FindFamily(art.at("family")).draw(sketch);
    // The longer side sets the scale: a size of 1536 by 1024 passes 1536. A bad "difficulties" is
    // noticed only here, after the drawing is done.
    return Cut(sketch.Svg(),
               {.longSide = std::max(design.size.x, design.size.y),
                .difficulties = InRange("difficulties", art.value("difficulties", 1), cMaxDifficulties)});
}

Picture CutSvg(const std::filesystem::path& path) {
    const std::optional<std::string> svg = Engine::ReadFile(path);
    if (!svg) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return Cut(*svg);
}

}  // namespace Tindra::Content
