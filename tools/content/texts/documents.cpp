/*
 * Reads a folder of pages and style sheets into memory, checks them, and writes them out under the
 * same relative paths. The constructor does all the checking: first each page by itself as it is
 * read, then, once all names are known, each language's set of pages against the English one. An
 * object that exists has therefore passed, and Write only copies.
 */
#include "content/texts/documents.h"

#include <set>

#include "content/pipeline/content_error.h"
#include "content/pipeline/output_tree.h"
#include "content/pipeline/source_files.h"
#include "protocol/utf8_repair.h"

namespace Tindra::Content {

namespace fs = std::filesystem;

namespace {

constexpr char cEnglish[] = "en";
constexpr char cOutputFolder[] = "legal";
constexpr char cCharset[] = R"(<meta charset="utf-8">)";

// A browser guesses the encoding of a local file that declares none, and a reader's tools go by `lang`.
void CheckPage(const fs::path& file, const std::string& language, const std::string& page) {
    if (Orvane::RepairUtf8(page) != page) throw ContentError(file, "this is not UTF-8");
    if (page.find(cCharset) == std::string::npos)
        throw ContentError(file, std::string("expected ") + cCharset);
    // The closing bracket is left out of the search so that more attributes may follow, but lang
    // has to come first.
    const std::string tag = "<html lang=\"" + language + "\"";
    if (page.find(tag) == std::string::npos) throw ContentError(file, "expected " + tag + ">");
}

}  // namespace

Documents::Documents(const fs::path& folder, const std::vector<std::string>& languages) {
    std::map<std::string, std::set<fs::path>> namesOf;
    // Every language starts with an empty set, so one that has no folder at all still takes part
    // in the comparison below and is reported.
    for (const std::string& language : languages) namesOf[language] = {};
    for (const fs::path& file : FilesBelow(folder)) {
        const fs::path relative = file.lexically_relative(folder);
        // The pages of every language share their style sheets, beside the language folders.
        if (relative.parent_path().empty() && file.extension() == ".css") {
            _pages.emplace(relative, ReadSource(file));
            continue;
        }
        // The whole relative folder must equal a language, so a page in a deeper folder such as
        // en/old is refused too.
        const auto names = namesOf.find(relative.parent_path().string());
        if (names == namesOf.end()) throw ContentError(file, "its folder names no language of the game");
        if (file.extension() != ".html") throw ContentError(file, "expected a page, NAME.html");
        std::string page = ReadSource(file);
        CheckPage(file, names->first, page);
        names->second.insert(file.filename());
        _pages.emplace(relative, std::move(page));
    }

    const std::set<fs::path>& english = namesOf.at(cEnglish);
    if (english.empty()) throw ContentError(folder / cEnglish, "there are no pages");
    for (const auto& [language, names] : namesOf) {
        // Two passes are needed: this one finds pages the language lacks, the next those it has
        // beyond the English ones.
        for (const fs::path& name : english) {
            if (!names.contains(name))
                throw ContentError(folder / language / name, "English has it, but not this");
        }
        for (const fs::path& name : names) {
            if (!english.contains(name))
                throw ContentError(folder / language / name, "English has no such page");
        }
    }
}

void Documents::Write(OutputTree& output) const {
    for (const auto& [path, page] : _pages) output.Write(cOutputFolder / path, page);
}

}  // namespace Tindra::Content
