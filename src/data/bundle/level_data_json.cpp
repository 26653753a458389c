/*
 * Reads a level description from JSON text and writes it back. Parsing runs in stages: a count
 * over the raw text, the JSON parse, one reader for each member, and last the checks that compare
 * the members with each other. The item readers are nested through `ReadArray`, which puts its own
 * name and index before an error from inside, so the message becomes a path to the bad value.
 * Writing nests small format functions in the same way, under the same member names.
 */
#include "data/bundle/level_data_json.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/bundle/bundle_error.h"
#include "engine/core/json.h"

namespace Tindra {
namespace {

using Engine::Color;
using Engine::Vec2;
using nlohmann::json;

// Far outside any picture, yet small enough for pixel arithmetic in 32 bits.
constexpr double cMaxMagnitude = 100'000;
// A label's box is given in fractions of a unit, so it may overhang by a rounding error.
constexpr float cLabelSlack = 1;
// Parsed, a one-byte value can take 80 bytes. A picture of 2,500 fragments has about 140,000 values.
constexpr std::ptrdiff_t cMaxValues = 2'000'000;

// Runs on the raw text, because after the parse the memory would already be spent. Each value
// below the root has one of these characters before it or before its member name: `{"a":[1,2]}`
// has three values and counts three. Characters inside strings count as well, so the result may be
// too high but not too low.
void CheckValueCount(std::string_view text) {
    const auto precedesValue = [](char c) { return c == '[' || c == '{' || c == ','; };
    if (std::ranges::count_if(text, precedesValue) > cMaxValues)
        throw BundleError("it holds over {} values", cMaxValues);
}

// In nlohmann's library `find` on a value that is not an object returns `end()`, so a member of a
// number or an array is reported as missing too. The reference points into `object` and lives no
// longer than it.
const json& Member(const json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end()) throw BundleError("\"{}\" is missing", name);
    return *member;
}

float ReadFloat(const json& object, const char* name) {
    const json& value = Member(object, name);
    // The type is tested first, since `get` on a non-number would throw the library's own
    // exception instead of a BundleError. The range is checked as a double, before the value is
    // narrowed.
    if (!value.is_number() || std::abs(value.get<double>()) > cMaxMagnitude) {
        throw BundleError("\"{}\" is not a number within range", name);
    }
    return value.get<float>();
}

int ReadInt(const json& value) {
    if (!Engine::JsonNumberFits<int>(value)) {
        // Names no member, because `ReadArray` adds the name and index.
        throw BundleError("not a 32-bit integer");
    }
    return value.get<int>();
}

template <class Read>
auto ReadArray(const json& object, const char* name, Read read) {
    const json& array = Member(object, name);
    if (!array.is_array()) throw BundleError("\"{}\" is not an array", name);
    // `decltype` does not run `read`; the array merely stands in as an argument of the right type
    // to find the type of an item.
    std::vector<decltype(read(array))> items;
    items.reserve(array.size());
    try {
        for (const json& item : array) items.push_back(read(item));
    } catch (const BundleError& error) {
        // Only the items before the bad one have been added, so the size is its index. A nested
        // failure reads like `colliderPaths[2]: colliderPoints[0]: points[5]: "y" is missing`.
        throw BundleError("{}[{}]: {}", name, items.size(), error.what());
    }
    return items;
}

Vec2 ReadVector(const json& value) {
    return {ReadFloat(value, "x"), ReadFloat(value, "y")};
}

Color ReadColor(const json& value) {
    // A channel slightly outside 0 to 1 is clamped, not refused; only one beyond `cMaxMagnitude`
    // fails.
    const auto channel = [&value](const char* name) { return Engine::Clamp01(ReadFloat(value, name)); };
    return {channel("r"), channel("g"), channel("b"), channel("a")};
}

ColliderPoints ReadPath(const json& value) {
    return {ReadArray(value, "points", ReadVector)};
}

ColliderPaths ReadPaths(const json& value) {
    return {ReadArray(value, "colliderPoints", ReadPath)};
}

NumberData ReadLabel(const json& value) {
    return {ReadVector(Member(value, "position")), ReadFloat(value, "width"), ReadFloat(value, "height")};
}

Engine::Vec2i ReadPictureSize(const json& level) {
    const json& size = Member(level, "upscaledTexSize");
    const auto side = [&size](const char* name) {
        const json& value = Member(size, name);
        // Compares the JSON value itself, so a number too large for an `int` is refused before it
        // could be cut down to one. A side written as 512.0 is not an integer to the library and
        // fails as well.
        if (!value.is_number_integer() || value < 1 || value > cMaxPictureSide) {
            throw BundleError("upscaledTexSize: \"{}\" is not a whole number from 1 to {}", name,
                              cMaxPictureSide);
        }
        return value.get<int>();
    };
    return {side("x"), side("y")};
}

// The position is in units and is scaled, while width and height are already pixels. In a 200 x
// 200 picture, position (-1, -1) becomes pixel (0, 0); from there a width of 200.5 passes thanks
// to the slack, and 202 does not. Negative sizes are refused separately, as both corners might
// still lie inside.
bool LiesInside(const NumberData& label, Engine::Vec2i size) {
    const Vec2 corner = label.position * cPixelsPerUnit + Vec2(size / 2);
    const Engine::Rect picture = Engine::Rect{.max = Vec2(size)}.Expanded(cLabelSlack);
    return label.width >= 0 && label.height >= 0 && picture.Contains(corner) &&
           picture.Contains(corner + Vec2(label.width, label.height));
}

void CheckConsistency(const LevelData& level) {
    const std::size_t count = level.positions.size();
    // The sizes have to agree before the loop below uses one index for several arrays. `colors` is
    // left out, being a palette that `colorIds` points into.
    for (const auto& [name, size] :
         {std::pair{"colliderPaths", level.colliderPaths.size()},
          std::pair{"colorIds", level.colorIds.size()}, std::pair{"numberData", level.numberData.size()},
          std::pair{"textureIDs", level.textureIDs.size()}}) {
        if (size != count) throw BundleError("\"{}\" has {} entries for {} fragments", name, size, count);
    }
    for (std::size_t i = 0; i < count; ++i) {
        // `std::ssize` is signed, which keeps the comparison with an `int` signed too.
        if (level.colorIds[i] < 0 || level.colorIds[i] >= std::ssize(level.colors)) {
            throw BundleError("colorIds[{}]: there is no colour {}", i, level.colorIds[i]);
        }
        if (!LiesInside(level.numberData[i], level.upscaledTexSize)) {
            throw BundleError("numberData[{}]: the box is not inside the picture", i);
        }
    }
}

template <class T, class Format>
std::string FormatArray(const std::vector<T>& items, Format format) {
    std::string text = "[";
    for (const T& item : items) {
        // The text is longer than its opening bracket once an item is in, so the first gets no
        // comma and an empty array comes out as `[]`.
        if (text.size() > 1) text += ',';
        text += format(item);
    }
    return text + ']';
}

std::string FormatVector(Vec2 v) {
    // Doubled braces are fmt's escape for single ones. A float is printed with the fewest digits
    // that identify it, so 0.1f gives 0.1.
    return fmt::format(R"({{"x":{},"y":{}}})", v.x, v.y);
}

std::string FormatPosition(Vec2 v) {
    // The reader takes only `x` and `y` of a position, so the constant `z` is dropped on the way
    // back.
    return fmt::format(R"({{"x":{},"y":{},"z":0}})", v.x, v.y);
}

std::string FormatColor(const Color& c) {
    return fmt::format(R"({{"r":{},"g":{},"b":{},"a":{}}})", c.r, c.g, c.b, c.a);
}

std::string FormatPath(const ColliderPoints& path) {
    return fmt::format(R"({{"points":{}}})", FormatArray(path.points, FormatVector));
}

std::string FormatPaths(const ColliderPaths& paths) {
    return fmt::format(R"({{"colliderPoints":{}}})", FormatArray(paths.colliderPoints, FormatPath));
}

std::string FormatLabel(const NumberData& label) {
    return fmt::format(R"({{"position":{},"width":{},"height":{}}})", FormatVector(label.position),
                       label.width, label.height);
}

}  // namespace

LevelData ParseLevelData(std::string_view text) {
    CheckValueCount(text);
    json root;
    try {
        // Only the parse is guarded for the library's exceptions; the readers below test each type
        // before they convert.
        root = json::parse(text);
    } catch (const json::exception& error) {
        throw BundleError("not JSON: {}", error.what());
    }
    // The members are read in this order, so of several faults the first in it is the one
    // reported. A root that is not an object fails as a missing `positions`.
    LevelData level{.positions = ReadArray(root, "positions", ReadVector),
                    .colliderPaths = ReadArray(root, "colliderPaths", ReadPaths),
                    .colors = ReadArray(root, "colors", ReadColor),
                    .colorIds = ReadArray(root, "colorIds", ReadInt),
                    .numberData = ReadArray(root, "numberData", ReadLabel),
                    .textureIDs = ReadArray(root, "textureIDs", ReadInt),
                    .upscaledTexSize = ReadPictureSize(root)};
    CheckConsistency(level);
    return level;
}

// By hand, because a JSON library widens each float to a double and prints twice the digits.
std::string FormatLevelData(const LevelData& level) {
    // The two integer arrays need no format function: `fmt::join` sets the commas between the
    // brackets written here, and an empty array still gives `[]`.
    return fmt::format(R"({{"positions":{},"colliderPaths":{},"colors":{},"colorIds":[{}],"numberData":{},)"
                       R"("textureIDs":[{}],"upscaledTexSize":{{"x":{},"y":{}}}}})",
                       FormatArray(level.positions, FormatPosition),
                       FormatArray(level.colliderPaths, FormatPaths), FormatArray(level.colors, FormatColor),
                       fmt::join(level.colorIds, ","), FormatArray(level.numberData, FormatLabel),
                       fmt::join(level.textureIDs, ","), level.upscaledTexSize.x, level.upscaledTexSize.y);
}

}  // namespace Tindra
