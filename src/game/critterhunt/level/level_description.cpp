/*
 * Reads a level's JSON into a surround colour and three lists of placed pictures, and gathers the
 * image keys that they use. One reader serves all three lists and keeps the order of the file.
 */
#include "game/critterhunt/level/level_description.h"

#include <set>

#include "engine/core/json.h"
#include "engine/ui/theme.h"

namespace Tindra {

using namespace Engine;

namespace {

std::vector<PlacedPicture> ReadPictures(const nlohmann::json& list) {
    std::vector<PlacedPicture> pictures;
    for (const nlohmann::json& entry : list) {
        const auto number = [&](const char* key) { return entry.at(key).get<float>(); };
        pictures.push_back(
            {.image = entry.at("image").get<std::string>(),
             .area = Rect::FromCenter({number("x"), number("y")}, {number("width"), number("height")}),
             .flip = entry.value("flip", false)});
        if (pictures.back().area.IsEmpty())
            throw std::runtime_error(pictures.back().image + " is placed without a size");
    }
    return pictures;
}

}  // namespace

LevelDescription LevelDescription::FromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text);
    if (json.at("ground").empty()) throw std::runtime_error("The level has no ground");
    // A surround that is missing or does not parse as a colour falls back to the theme's page
    // colour. Ground and pets must be present, while cover may be left out.
    return {.surround = Color::Parse(json.value("surround", "")).value_or(Theme::cPage),
            .ground = ReadPictures(json.at("ground")),
            .pets = ReadPictures(json.at("pets")),
            .cover = ReadPictures(json.value("cover", nlohmann::json::array()))};
}

std::vector<std::string> LevelDescription::ImageKeys() const {
    // The set drops repeated keys and also sorts them, so the result does not follow the order of
    // the pictures.
    std::set<std::string> keys;
    for (const auto* pictures : {&ground, &pets, &cover}) {
        for (const PlacedPicture& picture : *pictures) keys.insert(picture.image);
    }
    return {keys.begin(), keys.end()};
}

}  // namespace Tindra
