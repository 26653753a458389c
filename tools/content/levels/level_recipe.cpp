/*
 * Turns a folder of JSON levels and one shared table of props into LevelRecipe values.
 * ReadLevelRecipes reads the table once and then gives each level's file to ReadRecipe, which
 * parses the level's own entries first and only afterwards has ReadProps look up the props that
 * they name. The small readers throw plain errors that don't say where they arose, so whole files
 * and single props are read inside Blaming, which is given that place.
 */
#include "content/levels/level_recipe.h"

#include <fmt/format.h>

#include "content/art/installed_drawings.h"
#include "content/pipeline/content_error.h"
#include "content/pipeline/source_files.h"
#include "engine/core/json.h"

namespace Tindra::Content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr char cPropsFolder[] = "props";
constexpr char cPropsFile[] = "props.json";

// Many keys are optional and have defaults, so a misspelt one would otherwise pass unseen: "flip"
// for "flips" would simply leave the prop able to flip.
void ExpectKeys(const json& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(keys, key) == keys.end())
            throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
    }
}

// Fewer than two numbers throw, and further ones are ignored.
Vec2 Pair(const json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// The check has to come first, because operator[] on a const object must not be given a key that
// is absent.
Vec2 PairOr(const json& object, const char* key, Vec2 fallback) {
    return object.contains(key) ? Pair(object[key]) : fallback;
}

Color ColorOf(const json& text) {
    if (const auto color = Color::Parse(text.get<std::string>())) return *color;
    throw std::runtime_error(text.dump() + " is no colour");
}

// Verge has no name here, so no recipe can lay one or stand a prop on it. Only the map of grounds
// in terrain.cpp makes verges.
Ground GroundNamed(const std::string& name) {
    static const std::map<std::string, Ground> cGrounds{{"land", Ground::Land},   {"water", Ground::Water},
                                                        {"path", Ground::Path},   {"street", Ground::Street},
                                                        {"plaza", Ground::Plaza}, {"field", Ground::Field}};
    if (!cGrounds.contains(name)) throw std::runtime_error(fmt::format("there is no ground \"{}\"", name));
    return cGrounds.at(name);
}

// A drawing in the level folder's own props takes precedence over an installed one of the same
// name.
std::string ReadDrawing(const fs::path& folder, const std::string& name) {
    const fs::path file = folder / (name + ".svg");
    return fs::exists(file) ? ElementsOf(ReadSource(file)) : ReadInstalledDrawing(name);
}

// Works on the plain text of the SVG, so `from` must be spelt just as the drawing spells it. A
// colour that is not there is an error, so that a changed drawing does not quietly lose its
// recolouring.
void Recolor(std::string& svg, const std::string& from, const std::string& to) {
    std::size_t at = svg.find(from);
    if (at == svg.npos) throw std::runtime_error("the drawing has no " + from);
    // The search goes on after the inserted text. Otherwise changing "#fff" to "#ffffff" would
    // find its own result again and never end.
    for (; at != svg.npos; at = svg.find(from, at + to.size())) svg.replace(at, from.size(), to);
}

// The drawing defaults to the prop's own name. Naming another lets several props share one drawing
// with different colours and sizes.
Prop ReadProp(const fs::path& folder, const std::string& name, const json& source) {
    ExpectKeys(source, {"drawing", "recolor", "size", "on", "flat", "face", "flips"});
    Prop prop{.svg = ReadDrawing(folder, source.value("drawing", name)),
              .size = source.at("size"),
              .ground = GroundNamed(source.value("on", "land")),
              .isFlat = source.value("flat", false),
              .isFace = source.value("face", false),
              .canFlip = source.value("flips", true)};
    // The object needs a name of its own, because items() only refers to it. The colours are
    // replaced in the order of their keys, each on the result of the one before: with "#aaa" to
    // "#bbb" and "#bbb" to "#ccc", both end as "#ccc".
    const json colors = source.value("recolor", json::object());
    for (const auto& [from, to] : colors.items()) Recolor(prop.svg, from, to);
    return prop;
}

// An "at" makes a patch with a single point, and without it the feature is a band. Terrain tells
// the two apart by the number of points alone, which is why a band needs at least two.
TerrainFeature ReadFeature(const json& source) {
    ExpectKeys(source, {"ground", "color", "rim", "through", "width", "at", "size"});
    TerrainFeature feature{.ground = GroundNamed(source.at("ground")),
                           .color = ColorOf(source.at("color")),
                           .rim = ColorOf(source.value("rim", source.at("color")))};
    if (source.contains("at")) {
        feature.through = {Pair(source["at"])};
        feature.size = Pair(source.at("size"));
    } else {
        for (const json& point : source.at("through")) feature.through.push_back(Pair(point));
        if (feature.through.size() < 2) throw std::runtime_error("a band goes through two points or more");
        // Sets both components to the width, since FillFeature draws nothing unless both are above
        // zero.
        feature.size = Vec2(source.at("width").get<float>());
    }
    return feature;
}

// Without "grid" and "step" this is a single prop at "at".
Arrangement ReadArrangement(const json& source) {
    ExpectKeys(source, {"props", "at", "grid", "step"});
    return {.props = source.at("props"),
            .at = Pair(source.at("at")),
            .grid = PairOr(source, "grid", {1, 1}),
            .step = PairOr(source, "step", {0, 0})};
}

Scattering ReadScattering(const json& source, Vec2 levelSize) {
    ExpectKeys(source, {"props", "count", "clump", "at", "size"});
    // Without "at" and "size" the props scatter over the whole level. A clump below 1 is raised to
    // 1, or Scatter would use up its tries without placing anything.
    return {.props = source.at("props"),
            .count = source.at("count"),
            .clump = std::max(1, source.value("clump", 1)),
            .within = Rect::FromCenter(PairOr(source, "at", {0, 0}), PairOr(source, "size", levelSize))};
}

// Reads each prop once, at its first use, and leaves out those that the level never names. The
// fingerprint takes in the table's entry and the recoloured drawing, so it changes with the props
// in use but not with others. The three lists of the recipe must be filled before this runs.
void ReadProps(LevelRecipe& recipe, const fs::path& folder, const json& props) {
    const auto use = [&](const std::vector<std::string>& names) {
        // Arrange takes an index modulo the length of its list, so an empty one would divide by
        // zero.
        if (names.empty()) throw std::runtime_error("a list of props or pets is empty");
        for (const std::string& name : names) {
            if (recipe.props.contains(name)) continue;
            if (!props.contains(name)) throw std::runtime_error(fmt::format("there is no prop \"{}\"", name));
            recipe.props[name] = Blaming(fmt::format("{}: \"{}\"", (folder / cPropsFile).string(), name),
                                         [&] { return ReadProp(folder, name, props[name]); });
            recipe.fingerprint += props[name].dump() + recipe.props[name].svg;
        }
    };
    for (const Arrangement& arrangement : recipe.arrangements) use(arrangement.props);
    for (const Scattering& scattering : recipe.scatterings) use(scattering.props);
    use(recipe.pets);
}

LevelRecipe ReadRecipe(const fs::path& file, const json& props) {
    const json source = ReadJsonSource(file);
    ExpectKeys(source, {"seed", "size", "color", "terrain", "arrange", "scatter", "pets"});
    LevelRecipe recipe{.name = file.stem(),
                       .where = file,
                       .fingerprint = file.stem().string() + source.dump(),
                       .seed = source.at("seed"),
                       .size = Pair(source.at("size")),
                       .color = ColorOf(source.at("color")),
                       .pets = source.at("pets")};
    // The order of the file is kept, because later features lie over earlier ones.
    for (const json& entry : source.value("terrain", json::array()))
        recipe.terrain.push_back(ReadFeature(entry));
    for (const json& entry : source.value("arrange", json::array()))
        recipe.arrangements.push_back(ReadArrangement(entry));
    for (const json& entry : source.value("scatter", json::array()))
        recipe.scatterings.push_back(ReadScattering(entry, recipe.size));
    ReadProps(recipe, file.parent_path() / cPropsFolder, props);
    return recipe;
}

}  // namespace

std::vector<LevelRecipe> ReadLevelRecipes(const fs::path& folder) {
    const json props = ReadJsonSource(folder / cPropsFolder / cPropsFile);
    std::vector<LevelRecipe> recipes;
    for (const fs::path& file : FilesBelow(folder)) {
        // Only files directly in the folder are levels. This keeps out the table and the drawings
        // in the props folder below it.
        if (file.parent_path() == folder)
            recipes.push_back(Blaming(file, [&] { return ReadRecipe(file, props); }));
    }
    return recipes;
}

}  // namespace Tindra::Content
