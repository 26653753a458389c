// What the sources define and what they mention, so that a mention of something unknown is caught.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tindra::Content {

enum class Kind { Picture, Token, Text, Category, Pack, News, AdType, Pool };

struct Mention {
    std::string value;
    std::string spelling;  // As the source has it, which for an id is a name.
    std::string where;
};

class CrossReferences final {
public:
    void Define(Kind kind, const std::string& value) { _defined.emplace(kind, value); }
    void Use(Kind kind, Mention mention) { _used.emplace_back(kind, std::move(mention)); }

    // Defines or uses the value of a table's field, if that field is one that names something.
    void NoteField(std::string_view table, std::string_view message, std::string_view field, Mention mention);

    // Throws a ContentError for the first use without a definition.
    void Check() const;

private:
    std::set<std::pair<Kind, std::string>> _defined;
    std::vector<std::pair<Kind, Mention>> _used;
};

}  // namespace Tindra::Content
