// Reads translation sets into the table of texts, and converts language codes for the server.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

struct JsonLocalizationEntry {
    std::string id;
    std::string translation;
};

namespace LocalizationUtils {

// These two log a failure and leave the table as it was.
void LoadLoadingScreenLocalization();
void LoadLocalization(std::string_view localizationJsonData);

// Throws unless the text is a JSON array of objects with an "id" and a "translation".
std::vector<JsonLocalizationEntry> ParseLocalization(std::string_view localizationJsonData);
// Overwrites by id, and keeps the texts that the set does not name.
void SetupLocalizedData(const std::vector<JsonLocalizationEntry>& localizedData);

// The translators' %i, %02i and %s become {0}, {1:D2} and {2}, numbered as they come.
std::string ConvertFormatters(std::string_view inText);

// Position to length.
using Occurrences = std::multimap<std::size_t, std::size_t>;
// Adds the occurrences of `value`, none overlapping another.
void AllIndexesOf(std::string_view text, std::string_view value, Occurrences& resultIndexes);

// Only logs.
void ValidateLanguageCode(const std::string& languageCode);

// "pt" and "pt-BR", "zh-tw" and "zh-TW". Both throw std::invalid_argument for an unknown language.
std::string FromServerLanguageCode(std::string_view serverLangCode);
std::string ToServerLanguageCode(const std::string& clientLangCode);

}  // namespace LocalizationUtils
}  // namespace Orvane
