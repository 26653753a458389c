/*
 * Records which names the sources define and which they use, and reports a use that has no
 * definition. NoteField finds a field's meaning in the list of rules and passes the value on to
 * Define or Use. Nothing is compared until Check, so sources may be read in any order, but Check
 * must come after the last of them.
 */
#include "content/tables/cross_references.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/pipeline/content_error.h"

namespace Tindra::Content {
namespace {

enum class Role { Defines, Uses };

// Order matters where rules share a field. "TokenTypeID" defines a token inside "TokenType" and
// uses one everywhere else, so the narrower rule has to stand first, or the general one would hide
// it.
struct FieldRule {
    std::string_view message;  // Empty for any.
    std::string_view field;
    Role role;
    Kind kind;
};

// The first rule that fits a field holds.
constexpr FieldRule cRules[] = {
    {"TokenType", "TokenTypeID", Role::Defines, Kind::Token},
    {"", "TokenTypeID", Role::Uses, Kind::Token},
    {"", "MatchTypeID", Role::Uses, Kind::Picture},
    {"", "MatchesWithoutChests", Role::Uses, Kind::Picture},
    {"", "PoolName", Role::Defines, Kind::Pool},
    {"", "MatchesPoolName", Role::Uses, Kind::Pool},
    {"", "ConsumablePoolName", Role::Uses, Kind::Pool},
    {"AdsType", "AdsTypeID", Role::Uses, Kind::AdType},
    {"", "ParentAdsTypeID", Role::Uses, Kind::AdType},
    {"", "AdsTypeID", Role::Defines, Kind::AdType},
    {"CategoryTypeSet", "Name", Role::Defines, Kind::Category},
    {"PackType", "PackTypeID", Role::Defines, Kind::Pack},
    {"PackType", "PackGroupID", Role::Uses, Kind::Text},
    {"PackTypeSet", "Name", Role::Uses, Kind::Text},
    {"NewsType", "NewsTypeID", Role::Uses, Kind::News},
    {"RegularNewsType", "NewsTypeID", Role::Defines, Kind::News},
    {"RegularNewsType", "Category", Role::Uses, Kind::Pack},
    {"RegularNewsType", "Title", Role::Uses, Kind::Text},
    {"TextEntry", "Title", Role::Uses, Kind::Text},
    {"TextEntry", "Body", Role::Uses, Kind::Text},
    {"ViewData_Token", "TextName", Role::Uses, Kind::Text},
};

// These words complete the message that Check throws, so a new kind needs a case here.
std::string_view NameOf(Kind kind) {
    switch (kind) {
        case Kind::Picture: return "picture";
        case Kind::Token: return "token";
        case Kind::Text: return "English text";
        case Kind::Category: return "category";
        case Kind::Pack: return "pack";
        case Kind::News: return "news item";
        case Kind::AdType: return "ad type";
        case Kind::Pool: return "pool";
    }
    return {};
}

}  // namespace

// Pool "b" of table "a" is stored as "a/b", whether defined or used, so an equal name in another
// table does not match it. Only the value changes; the spelling stays "b" for the error message.
void CrossReferences::NoteField(std::string_view table, std::string_view message, std::string_view field,
                                Mention mention) {
    const auto rule = std::ranges::find_if(cRules, [&](const FieldRule& rule) {
        return rule.field == field && (rule.message.empty() || rule.message == message);
    });
    // A field without a rule names nothing that is tracked, so it passes unnoticed.
    if (rule == std::end(cRules)) return;
    // A table sees only its own pools.
    if (rule->kind == Kind::Pool) mention.value = fmt::format("{}/{}", table, mention.value);
    if (rule->role == Role::Defines) {
        Define(rule->kind, mention.value);
    } else {
        Use(rule->kind, std::move(mention));
    }
}

void CrossReferences::Check() const {
    // Uses are kept in the order they were noted, which decides the one that is reported. The
    // lookup goes by value, while the message shows the spelling, so that an id is reported by its
    // readable name.
    for (const auto& [kind, mention] : _used) {
        if (!_defined.contains({kind, mention.value})) {
            throw ContentError(mention.where,
                               fmt::format("there is no {} \"{}\"", NameOf(kind), mention.spelling));
        }
    }
}

}  // namespace Tindra::Content
