/*
 * Holds two parsed tables to their rules, one of them also against the level recipes. Both checks
 * work alike: for each group of entries they bind a checker to the file, the list and the entry,
 * then put one condition after another to it. The first condition that fails ends the whole check
 * with a ContentError, so a return means that every rule held.
 */
#include "content/tables/hidden_pet_checks.h"

#include <fmt/format.h>

#include "config_game/config_hog.pb.h"
#include "config_game/config_levels.pb.h"
#include "content/pipeline/content_error.h"

namespace Tindra::Content {
namespace {

constexpr int cLeastLevels = 2;

// The place is formatted once and kept by value in the lambda, as in "FILE: LevelTypes[3]", so the
// checker does not depend on the entry afterwards. A caller builds the fault text before the
// condition is looked at, so whatever goes into that text must be valid even when the rule holds.
auto RulesFor(const std::filesystem::path& file, std::string_view list, const auto& entry) {
    return [where = fmt::format("{}: {}[{}]", file.string(), list, entry)](bool holds,
                                                                           const std::string& fault) {
        if (!holds) throw ContentError(where, fault);
    };
}

bool HasDefault(const auto& variants) {
    return std::ranges::any_of(variants, [](const auto& variant) { return variant.isdefault(); });
}

}  // namespace

void CheckLevels(const config_game::ConfigLevelTypes& table, const std::vector<LevelRecipe>& recipes,
                 const std::filesystem::path& file) {
    if (table.leveltypes_size() < cLeastLevels) throw ContentError(file, "the mode needs two levels or more");
    for (const auto& set : table.leveltypes()) {
        const auto expect = RulesFor(file, "LevelTypes", set.level());
        expect(HasDefault(set.leveltypeset()), "it has no default variant");
        for (const auto& level : set.leveltypeset()) {
            const auto recipe = std::ranges::find(recipes, level.prefabname(), &LevelRecipe::name);
            expect(recipe != recipes.end(), fmt::format("there is no level \"{}\"", level.prefabname()));
            // The recipe may be read from here on only because the check before it has thrown if
            // the search found none.
            expect(level.itemscount() == recipe->pets.size(),
                   fmt::format("its recipe hides {} pets", recipe->pets.size()));
            expect(Vec2(level.sizex(), level.sizey()) == recipe->size,
                   fmt::format("its recipe measures {} by {}", recipe->size.x, recipe->size.y));
            expect(level.health() > 0 || level.health() == -1, "Health is above 0, or -1 for no limit");
        }
    }
}

void CheckGoals(const config_game::ConfigHog& table, const std::filesystem::path& file) {
    for (const auto& set : table.dailytypes()) {
        const auto expect = RulesFor(file, "DailyTypes", set.day());
        expect(HasDefault(set.dailytypeset()), "it has no default variant");
        for (const auto& day : set.dailytypeset()) {
            // The day stands on the set and again on each of its variants, and the two must agree.
            expect(day.day() == set.day(), "a variant has another Day");
            expect(day.itemscount() > 0, "it has no goal");
            // Either one will do: a PictureOrder above 0, or at least one token.
            expect(day.pictureorder() > 0 || !day.consumablereward().tokens().empty(), "it has no reward");
        }
    }
    for (const auto& pool : table.dailyconsumablepools()) {
        const auto expect = RulesFor(file, "DailyConsumablePools", '"' + pool.poolname() + '"');
        expect(!pool.consumables().empty(), "it is empty");
        for (const auto& item : pool.consumables())
            expect(!item.reward().tokens().empty(), "a reward is empty");
    }
    for (const auto& set : table.progress()) {
        const auto expect = RulesFor(file, "Progress", set.index());
        expect(HasDefault(set.progresstypeset()), "it has no default variant");
        for (const auto& step : set.progresstypeset()) {
            expect(step.index() == set.index(), "a variant has another Index");
            expect(step.levelcount() > 0, "it has no goal");
            expect(!step.reward().tokens().empty(), "it has no reward");
        }
    }
}

}  // namespace Tindra::Content
