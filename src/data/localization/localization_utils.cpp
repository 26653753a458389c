/*
 * Turns a JSON translation set into entries of the table of texts, and maps language codes between
 * the client's and the server's forms. A set is parsed completely before its first text is stored,
 * so bad input leaves the table unchanged. On the way in, each translation has its printf-style
 * placeholders rewritten to the numbered ones that `CompositeFormat` fills. The labels are
 * refreshed once at the end.
 */
#include "data/localization/localization_utils.h"

#include <regex>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <unicode/uloc.h>

#include "client_config_crc/config_crc.pb.h"
#include "data/localization/localization_manager.h"
#include "engine/core/json.h"
#include "engine/log/logger.h"
#include "frame/storage/resources_utils.h"
#include "protocol/namespaces.h"

namespace Orvane::LocalizationUtils {
namespace {

const Engine::Logger cLog{"LocalizationUtils"};

using TextPair = std::pair<std::string_view, std::string_view>;

// Chinese has two rows because its region tells two written forms apart; the other languages are
// listed without one.
constexpr TextPair cServerLangCodeToSpecificCulture[] = {
    {"en", "en-US"}, {"ru", "ru-RU"}, {"de", "de-DE"}, {"es", "es-ES"},    {"fr", "fr-FR"},
    {"id", "id-ID"}, {"it", "it-IT"}, {"ja", "ja-JP"}, {"ko", "ko-KR"},    {"pl", "pl-PL"},
    {"pt", "pt-BR"}, {"th", "th-TH"}, {"tr", "tr-TR"}, {"zh-cn", "zh-CN"}, {"zh-tw", "zh-TW"}};

constexpr std::string_view cTwoDigitsFormatter = "%02i";
// No formatter occurs inside another, "%i" not being part of "%02i", so the matches found for them
// cannot overlap.
constexpr std::string_view cLuaFormatters[] = {"%i", cTwoDigitsFormatter, "%s"};

void LogImportFailure(const std::exception& error) {
    cLog.Error(error, "error when try import localization data for language {0}",
               LocalizationManager::DefaultLanguageCode());
}

// The name matches in any letter case, so "ID" serves as "id". An entry that is not an object, or
// a value that is not a string, throws as well.
std::string ReadMember(const nlohmann::json& entry, std::string_view name) {
    for (const auto& [key, value] : entry.get_ref<const nlohmann::json::object_t&>()) {
        if (boost::iequals(key, name)) return value.get<std::string>();
    }
    throw std::runtime_error(fmt::format("A translation entry has no \"{0}\"", name));
}

// ICU ends its list of languages with a null pointer, which stops the loop.
bool IsKnownLanguage(std::string_view language) {
    for (const char* const* known = uloc_getISOLanguages(); *known; ++known) {
        if (language == *known) return true;
    }
    return false;
}

}  // namespace

void LoadLoadingScreenLocalization() {
    try {
        const std::string path = "Localizations/LoadScreen/" + LocalizationManager::DefaultLanguageCode();
        const auto entry = ResourcesUtils::ReadBinaryObject<ClientProto::LocalizationCacheEntry>(path);
        // Thrown so that a missing resource reaches the same log message as a damaged one.
        if (!entry) throw std::runtime_error("There is no resource " + path);
        LoadLocalization(entry->utf8data());
    } catch (const std::exception& error) {
        LogImportFailure(error);
    }
}

void LoadLocalization(std::string_view localizationJsonData) {
    try {
        SetupLocalizedData(ParseLocalization(localizationJsonData));
    } catch (const std::exception& error) {
        LogImportFailure(error);
    }
}

std::vector<JsonLocalizationEntry> ParseLocalization(std::string_view localizationJsonData) {
    const auto json = nlohmann::json::parse(localizationJsonData);
    std::vector<JsonLocalizationEntry> entries;
    // `get_ref` throws when the top level is not an array.
    for (const auto& entry : json.get_ref<const nlohmann::json::array_t&>()) {
        entries.push_back({ReadMember(entry, "id"), ReadMember(entry, "translation")});
    }
    return entries;
}

void SetupLocalizedData(const std::vector<JsonLocalizationEntry>& localizedData) {
    for (const auto& [id, translation] : localizedData) {
        LocalizationManager::UpdateSourceTextId(id, ConvertFormatters(translation));
    }
    LocalizationManager::RefreshLabels();
}

// "%s has %02i" becomes "{0} has {1:D2}". The search runs formatter by formatter, but the map
// sorts the matches by position, so the numbers follow the order in the text.
std::string ConvertFormatters(std::string_view inText) {
    Occurrences placeholders;
    for (const std::string_view formatter : cLuaFormatters) AllIndexesOf(inText, formatter, placeholders);

    std::string converted;
    std::size_t start = 0;
    int number = 0;
    for (const auto& [position, length] : placeholders) {
        const bool isPadded = inText.substr(position, length) == cTwoDigitsFormatter;
        converted += inText.substr(start, position - start);
        // Doubled braces print as single ones: number 1 with padding gives "{1:D2}".
        converted += fmt::format("{{{0}{1}}}", number++, isPadded ? ":D2" : "");
        start = position + length;
    }
    // Adds what follows the last placeholder, or the whole text if there was none.
    return converted += inText.substr(start);
}

void AllIndexesOf(std::string_view text, std::string_view value, Occurrences& resultIndexes) {
    // An empty value would be found at the same position again and again, and the loop would not
    // end.
    if (value.empty()) return;
    for (auto at = text.find(value); at != std::string_view::npos; at = text.find(value, at + value.size())) {
        resultIndexes.emplace(at, value.size());
    }
}

void ValidateLanguageCode(const std::string& languageCode) {
    if (!std::regex_search(languageCode, std::regex("[a-z]{2}-[A-Z]{2}"))) {
        cLog.Error("Wrong ISO language code with '{0}'!", languageCode);
    }
}

// The comparison is exact, so the server's lower-case "zh-cn" is found and "zh-CN" is not.
std::string FromServerLanguageCode(std::string_view serverLangCode) {
    for (const auto& [server, culture] : cServerLangCodeToSpecificCulture) {
        if (server == serverLangCode) return std::string(culture);
    }
    throw std::invalid_argument(fmt::format("Unknown server language code '{0}'", serverLangCode));
}

// Only the language is checked: the Vietnamese files are named "vi-VI", which is no real culture.
std::string ToServerLanguageCode(const std::string& clientLangCode) {
    // Lower case comes first because the ICU codes and the server's codes are compared in that
    // form.
    const std::string code = boost::to_lower_copy(clientLangCode);
    const std::string language = code.substr(0, code.find('-'));
    if (!IsKnownLanguage(language))
        throw std::invalid_argument("Unknown language code '" + clientLangCode + "'");
    // Only Chinese keeps its region: "zh-TW" becomes "zh-tw", while "pt-BR" becomes "pt".
    return language == "zh" ? code : language;
}

}  // namespace Orvane::LocalizationUtils
