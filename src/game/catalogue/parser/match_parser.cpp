/*
 * Builds the categories and the packs from one context that all the steps share. The featured
 * block and the days of the daily pictures are put into it first, because the later steps are
 * handed that context when they make their pictures. Categories are read from text assets, one for
 * each enabled type, and a bonus category from the profile joins them if it has pictures. The days
 * are saved only after the packs are built.
 */
#include "game/catalogue/parser/match_parser.h"

#include "config_game/config_categories_catalog.pb.h"
#include "config_game/config_matches_catalog.pb.h"
#include "config_game/config_streaks_catalog.pb.h"
#include "data/assets/assets_manager_interface.h"
#include "data/configs/game_configs_accessor.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/locator/di.h"
#include "game/catalogue/parser/daily_pools.h"
#include "game/catalogue/parser/featured_block.h"
#include "game/catalogue/parser/pack_parser.h"
#include "game/catalogue/parser/tindra_analytics.h"
#include "pdata/bonus_matches.pb.h"
#include "protocol/message_json.h"

namespace Tindra {
namespace {

using namespace Orvane;

constexpr std::int64_t cSecondsPerDay = 24 * 60 * 60;
constexpr int cDefaultBonusCategoryOrder = 2;

// The load in `text` is already started when this is made, and is awaited later, when the
// category's turn comes.
struct CategorySource {
    std::string name;
    std::uint32_t order;
    Engine::Task<std::shared_ptr<TextAsset>> text;
};

// A daily picture is first seen on its own day, counted from the start of its pool.
void ParseDailyMatches(MatchBuildContext& context) {
    for (const auto& pool : GetDailyPools()) {
        std::int64_t day = pool->startedat();
        for (const auto& item : pool->matches()) {
            // A picture counts if its day begins less than 24 hours from now. With `now` at 200000
            // the limit is 286400, so a day that begins at 259200 is in and one at 345600 is out.
            // Days only grow within a pool, so the loop can end there.
            if (day >= context.now + cSecondsPerDay) break;
            // An unknown picture uses up no day: for A, X, B with X missing from the tables, B
            // falls on the day right after A.
            if (!context.configs->MatchTypes().contains(item.matchtypeid())) continue;
            // Assigning replaces a day noted before, so a picture reached in two pools keeps the
            // day from the later pool.
            context.newMatches.NewMatches[item.matchtypeid()] = day;
            day += cSecondsPerDay;
        }
    }
}

// Starts all the loads at once. The first category is built last.
std::vector<CategorySource> RequestCategories(IAssetsManager& assets, const MatchBuildContext& context,
                                              const Engine::CancellationToken& token) {
    std::vector<CategorySource> sources;
    for (const auto& [name, type] : context.configs->CategoriesTypes()) {
        if (!type->isenabled()) continue;
        sources.push_back({name, type->order(),
                           assets.LoadAssetAsync<TextAsset>(type->categorytypeid() + "_category", token)});
    }
    const auto first = std::ranges::find(sources, MatchParser::FirstCategoryKey(), &CategorySource::name);
    // A list of first, x, y becomes x, y, first, and the others keep their order. This settles
    // only the order of building, as the finished categories are sorted by `Order` afterwards.
    if (first != sources.end()) std::rotate(first, first + 1, sources.end());
    return sources;
}

void SortByOrder(std::vector<MatchData>& matches) {
    // The highest order comes first, and pictures with equal orders stay as their source listed
    // them.
    std::ranges::stable_sort(matches, std::greater(), &MatchData::Order);
}

CategoryData CreateCategory(const CategorySource& source, std::string_view text, MatchBuildContext& context) {
    const auto content = MessageFromJson<MSConfigGame::ExternalCategoryType>(text);
    if (!content) throw std::runtime_error("The picture list of category " + source.name + " is malformed");

    CategoryData category{.CategoryLocKey = source.name, .Order = source.order, .HidePaintedMatches = true};
    for (const auto& entry : content->matches()) {
        const auto matchType = context.configs->FindMatchType(entry.matchtypeid());
        // A picture that starts exactly now is already shown; one that starts later waits for a
        // parse after that time.
        if (!matchType || matchType->startedat() > context.now) continue;
        category.Matches.push_back(MatchData::CreateFrom(*matchType, entry.order(),
                                                         context.FindFeatured(entry.matchtypeid()), context));
    }
    SortByOrder(category.Matches);
    return category;
}

CategoryData CreateBonusCategory(MatchBuildContext& context) {
    const int order = GameConfigsAccessor::GetIntConstant("bonus_category_order", cDefaultBonusCategoryOrder);
    CategoryData category{.CategoryLocKey = "bonus", .Order = static_cast<std::uint32_t>(order)};
    for (const auto& entry : context.profiles->GetBonusMatches()) {
        if (const auto matchType = context.configs->FindMatchType(entry.matchtypeid())) {
            // The time of receipt serves as the order, so the bonus received last comes first. The
            // null means that a bonus picture is not treated as featured here.
            category.Matches.push_back(
                MatchData::CreateFrom(*matchType, entry.receivedat(), nullptr, context));
        }
    }
    SortByOrder(category.Matches);
    return category;
}

Engine::Task<std::vector<CategoryData>> ParseCategoriesAsync(MatchBuildContext* context,
                                                             Engine::CancellationToken token) {
    const auto assets = DI::GetShared<IAssetsManager>();
    if (!assets) throw std::logic_error("The library needs the asset manager");

    std::vector<CategoryData> categories;
    // The loads run side by side, and awaiting them in turn only fixes the order in which the
    // categories are built. One failed load or malformed list throws and ends the loop.
    for (CategorySource& source : RequestCategories(*assets, *context, token)) {
        const auto asset = co_await source.text;
        categories.push_back(CreateCategory(source, asset->text, *context));
    }
    if (CategoryData bonus = CreateBonusCategory(*context); !bonus.Matches.empty())
        categories.push_back(std::move(bonus));
    // Categories go from the lowest order up, unlike the pictures inside them. The bonus category
    // was added last, so it follows any other with the same order.
    std::ranges::stable_sort(categories, {}, &CategoryData::Order);
    co_return categories;
}

}  // namespace

std::string MatchParser::FirstCategoryKey() {
    return GameConfigsAccessor::GetStringConstant("first_category_name", "all");
}

Engine::Task<> MatchParser::ParseAsync(Engine::CancellationToken token) {
    // The context lives in this coroutine's frame, so the pointers given to the two awaited calls
    // stay valid while they are suspended.
    MatchBuildContext context;
    context.featuredBlock = co_await GetFeaturedBlockAsync(&context, token);
    AnalyticsManager::LeaveBreadcrumb("ExternalCategoryRequester_ReadAllCategories_Finished");
    ParseDailyMatches(context);

    // Emptied before the wait, so whoever asks in the meantime finds no categories and not the old
    // ones.
    _categories.clear();
    _categories = co_await ParseCategoriesAsync(&context, token);
    TindraAnalytics::TrackStep_6_1_1_categories_ready();
    AnalyticsManager::LeaveBreadcrumb("ExternalCategoryRequester_Success");

    _packGroups = ParsePacks(context);
    // Saved once both lists are built: an exception before this point leaves the new days unsaved.
    context.newMatches.Save();
    TindraAnalytics::TrackStep_6_1_2_packs_ready();
    AnalyticsManager::LeaveBreadcrumb("Packs_Success");
}

void MatchParser::Clear() {
    _categories.clear();
    _packGroups.clear();
    if (const auto configs = GameConfigsAccessor::Instance()) configs->ClearMatchTypes();
}

}  // namespace Tindra
