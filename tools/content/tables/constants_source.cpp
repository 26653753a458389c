/*
 * Rewrites the short form of the constants, names with plain values, as a table of named sets of
 * variants. VariantsOf turns the values into text, and NoteTokens then reads that text for
 * constants that hold rewards, so that the tokens in them are checked like those of other tables.
 */
#include "content/tables/constants_source.h"

#include <fmt/format.h>

#include "content/pipeline/content_error.h"
#include "content/tables/table_reader.h"
#include "engine/core/json.h"

namespace Tindra::Content {

using nlohmann::json;

namespace {

bool HoldsAReward(std::string_view name) {
    return name.ends_with("_reward") || name.ends_with("_rewards") || name.ends_with("_tokens");
}

// An array is taken as a list of variants, each of which must have a "Value". Anything else
// becomes the only variant and the default: 5 turns into [{"Value": "5", "IsDefault": true}].
json VariantsOf(const json& value) {
    json variants = value.is_array() ? value : json::array({{{"Value", value}, {"IsDefault", true}}});
    for (json& variant : variants) {
        json& text = variant.at("Value");
        // The game would read either as 0, and say nothing.
        if (text.is_boolean() || text.is_number_float()) throw std::invalid_argument("numbers must be whole");
        // Text is kept as it is, since dumping it would add quotes. Whole numbers and objects
        // become their JSON text.
        if (!text.is_string()) text = text.dump();
    }
    return variants;
}

void NoteTokens(const json& variants, const std::string& where, CrossReferences& references) {
    for (const json& variant : variants) {
        const json reward = ParseRewardText(variant.at("Value"));
        for (const json& entry : reward.at("Tokens")) {
            const std::string token = entry.at("TokenTypeID");
            references.Use(Kind::Token, {token, token, where});
        }
    }
}

}  // namespace

json ConstantsAsTable(const json& source, const std::string& file, CrossReferences& references) {
    if (!source.is_object()) throw ContentError(file, "expected an object of names and their values");
    json constants = json::array();
    for (const auto& [name, value] : source.items()) {
        const std::string where = fmt::format("{}: {}", file, name);
        Blaming(where, [&] {
            const json variants = VariantsOf(value);
            // The name alone decides this, so a reward under a name with another ending goes
            // unchecked.
            if (HoldsAReward(name)) NoteTokens(variants, where, references);
            constants.push_back({{"Name", name}, {"Sets", variants}});
        });
    }
    return {{"Constants", constants}};
}

}  // namespace Tindra::Content
