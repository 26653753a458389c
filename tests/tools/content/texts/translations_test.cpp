#include <map>
#include <regex>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "content/pipeline/source_files.h"
#include "engine/core/json.h"
#include "engine/text/font_face.h"
#include "support/built_content.h"

namespace Tindra::Content {
namespace {

using Engine::Font;

std::string Placeholders(const std::string& text) {
    static const std::regex cPlaceholder(R"(%(02)?[is])");
    std::string found;
    for (std::sregex_iterator match(text.begin(), text.end(), cPlaceholder), end; match != end; ++match)
        found += match->str();
    return found;
}

// A letter from the fallback font would stand out of its word, so each font must have them all.
bool HasGlyphs(Font font, const std::string& text) {
    const auto characters = icu::UnicodeString::fromUTF8(text);
    for (int at = 0; at < characters.length(); at = characters.moveIndex32(at, 1)) {
        const auto character = static_cast<char32_t>(characters.char32At(at));
        if (character != '\n' && !Engine::FontFace::Of(font).Has(character)) return false;
    }
    return true;
}

TEST(Translations, HaveTheEnglishPlaceholdersAndAllTheirGlyphs) {
    std::map<std::string, nlohmann::json> byLanguage;
    for (const auto& file : FilesBelow(Testing::ProjectFolder() / "content/texts"))
        byLanguage[file.parent_path().filename()].update(ReadJsonSource(file));

    for (const auto& [language, texts] : byLanguage) {
        for (const auto& [key, value] : texts.items()) {
            const std::string text = value;
            // The content build counts the placeholders of a text that puts them in its own order.
            if (text.find('{') == std::string::npos)
                EXPECT_EQ(Placeholders(text), Placeholders(byLanguage.at("en").at(key)))
                    << language << ' ' << key;
            for (const Font font : {Font::Body, Font::SemiBold, Font::Bold, Font::ExtraBold, Font::Heading})
                EXPECT_TRUE(HasGlyphs(font, text)) << language << ' ' << key;
        }
    }
}

}  // namespace
}  // namespace Tindra::Content
