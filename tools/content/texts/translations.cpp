/*
 * Merges the text files of each language into one map of keys and writes two sets per language:
 * all texts, and those of the loading screen. English is the reference throughout: it decides
 * which keys exist, how many placeholders a text has, and which area a key belongs to. All files
 * are read before any comparison, as a translation may be read before its English text. Each text
 * remembers its file, for error messages and for finding its area.
 */
#include "content/texts/translations.h"

#include "client_config_crc/config_crc.pb.h"
#include "content/pipeline/content_error.h"
#include "content/pipeline/output_tree.h"
#include "content/pipeline/source_files.h"
#include "engine/core/json.h"
#include "frame/storage/crc_generate_utils.h"
#include "protocol/message.h"

namespace Tindra::Content {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr char cEnglish[] = "en";
constexpr char cLoadingScreenArea[] = "loading_screen";

// The folder of a language's sources, and the code by which the game asks for it.
constexpr std::pair<const char*, const char*> cLanguages[] = {
    {"en", "en-US"}, {"de", "de-DE"}, {"es", "es-ES"}, {"fr", "fr-FR"}, {"id", "id-ID"}, {"it", "it-IT"},
    {"pl", "pl-PL"}, {"pt", "pt-BR"}, {"ru", "ru-RU"}, {"tr", "tr-TR"}, {"vi", "vi-VI"}};

// Only the total is compared, not the kinds or their order: "{0} of %i" counts 2. No mark contains
// another, so "%02i" is not counted a second time as "%i".
int CountPlaceholders(std::string_view words) {
    int count = 0;
    for (const std::string_view mark : {"%i", "%02i", "%s", "{"}) {
        for (auto at = words.find(mark); at != words.npos; at = words.find(mark, at + 1)) ++count;
    }
    return count;
}

// The checksum is taken over the very bytes stored in the record, so the text must be set first.
// The suffix is appended to the name: General/en-US becomes General/en-US.bytes.
void WriteSet(OutputTree& output, const fs::path& name, const json& entries) {
    ClientProto::LocalizationCacheEntry record;
    record.set_utf8data(entries.dump());
    record.set_crc(Orvane::CrcGenerateUtils::Compute(record.utf8data()));
    output.Write(("resources/Localizations" / name).concat(".bytes"), Orvane::MessageToBytes(record));
}

}  // namespace

Translations::Translations(const fs::path& folder) {
    // The languages are entered before reading, because Read accepts only folders already in the
    // map, and a language without files must still be there for Write.
    for (const auto& [language, code] : cLanguages) _byLanguage[language] = {};
    for (const fs::path& file : FilesBelow(folder)) Read(file);
    for (const auto& [language, texts] : _byLanguage) CheckAgainstEnglish(texts);
}

std::vector<std::string> Translations::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : _byLanguage.at(cEnglish)) keys.push_back(key);
    return keys;
}

std::vector<std::string> Translations::Languages() const {
    std::vector<std::string> languages;
    for (const auto& [language, code] : cLanguages) languages.emplace_back(language);
    return languages;
}

void Translations::Write(OutputTree& output) const {
    for (const auto& [language, code] : cLanguages) {
        const Texts& own = _byLanguage.at(language);
        json general = json::array();
        json loadingScreen = json::array();
        // Walking the English keys gives every language the same entries in the same order,
        // whatever it has translated.
        for (const auto& [key, english] : _byLanguage.at(cEnglish)) {
            const auto translated = own.find(key);
            const Text& text = translated == own.end() ? english : translated->second;
            general.push_back({{"id", key}, {"translation", text.words}});
            // The area is taken from the English file, so a key translated in another file still
            // reaches the loading screen's set.
            if (english.file.stem() == cLoadingScreenArea) loadingScreen.push_back(general.back());
        }
        WriteSet(output, fs::path("General") / code, general);
        WriteSet(output, fs::path("LoadScreen") / code, loadingScreen);
    }
}

void Translations::Read(const fs::path& file) {
    const auto language = _byLanguage.find(file.parent_path().filename());
    if (language == _byLanguage.end()) throw ContentError(file, "its folder names no language of the game");
    const json source = ReadJsonSource(file);
    if (!source.is_object()) throw ContentError(file, "expected an object of keys and their texts");

    for (const auto& [key, words] : source.items()) {
        if (!words.is_string()) throw ContentError(file, key + ": expected a text");
        // Keys are unique within a language across all its areas. Since emplace keeps the earlier
        // text, the error can name the file that had the key first.
        const auto [text, isNew] = language->second.emplace(key, Text{words.get<std::string>(), file});
        if (!isNew) throw ContentError(file, key + ": already in " + text->second.file.string());
    }
}

// A key missing here is no error, since Write puts the English text in its place.
void Translations::CheckAgainstEnglish(const Texts& texts) const {
    const Texts& english = _byLanguage.at(cEnglish);
    for (const auto& [key, text] : texts) {
        const auto original = english.find(key);
        if (original == english.end()) throw ContentError(text.file, key + ": English has no such key");
        if (CountPlaceholders(text.words) != CountPlaceholders(original->second.words)) {
            throw ContentError(text.file, key + ": the English text has another number of placeholders");
        }
    }
}

}  // namespace Tindra::Content
