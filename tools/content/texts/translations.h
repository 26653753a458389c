// The game's texts in every language, merged from one file for each area and language.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Tindra::Content {

class OutputTree;

class Translations final {
public:
    // Reads <language>/<area>.json. Throws ContentError.
    explicit Translations(const std::filesystem::path& folder);

    std::vector<std::string> Keys() const;
    // The folders of the sources, such as "de".
    std::vector<std::string> Languages() const;

    // Every language gets every key, in English where it has no text of its own: the game has no fallback.
    void Write(OutputTree& output) const;

private:
    struct Text {
        std::string words;
        std::filesystem::path file;
    };
    using Texts = std::map<std::string, Text>;

    void Read(const std::filesystem::path& file);
    void CheckAgainstEnglish(const Texts& texts) const;

    std::map<std::string, Texts> _byLanguage;
};

}  // namespace Tindra::Content
