/*
 * Goes through the configured packs once, making a group when its id first turns up and adding the
 * packs that are open. A group's order is known only after its last pack, so the sorting waits for
 * the end of the loop. A group whose packs are all closed is still returned, with no packs in it.
 */
#include "game/catalogue/parser/pack_parser.h"

#include "config_game/config_packs.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "game/catalogue/records/match_build_context.h"

namespace Tindra {
namespace {

using namespace Orvane;
using MSConfigGame::PackType;

// Both bounds are inclusive, and 0 is no bound.
bool IsOpen(const PackType& pack, std::int64_t now) {
    // A start of 0 passes by itself, as the present time is later. An end of 0 needs its own test,
    // or the pack would count as long over.
    return pack.isenabled() && pack.startedat() <= now &&
           (pack.finishedat() == 0 || now <= pack.finishedat());
}

// Unlike a category, a pack also shows the pictures that are not yet released.
std::vector<MatchData> ListMatches(const PackType& pack, MatchBuildContext& context) {
    std::vector<MatchData> matches;
    for (const auto& entry : pack.matches()) {
        const auto matchType = context.configs->FindMatchType(entry.matchtypeid());
        if (!matchType) continue;
        matches.push_back(MatchData::CreateFrom(*matchType, entry.order(),
                                                context.FindFeatured(entry.matchtypeid()), context));
    }
    // The pair compares `IsNew` before `Order`, so in descending order a new picture of order 1
    // stands before older ones of orders 9 and 5.
    std::ranges::stable_sort(matches, std::greater(),
                             [](const MatchData& match) { return std::pair(match.IsNew, match.Order); });
    return matches;
}

PackGroupData& GetOrAddGroup(std::vector<PackGroupDataPtr>& groups, const std::string& id) {
    const auto found = std::ranges::find(groups, id, &PackGroupData::PackGroupId);
    if (found != groups.end()) return **found;
    // The groups are held by pointer, so the returned reference stays valid when the vector grows
    // and moves its elements.
    return *groups.emplace_back(std::make_shared<PackGroupData>(PackGroupData{.PackGroupId = id}));
}

}  // namespace

std::vector<PackGroupDataPtr> ParsePacks(MatchBuildContext& context) {
    std::vector<PackGroupDataPtr> groups;
    for (const auto& [name, pack] : context.configs->ConfigPacks()) {
        // Closed packs count too, so that a group keeps its place as its packs come and go.
        PackGroupData& group = GetOrAddGroup(groups, pack->packgroupid());
        // The highest order among its packs places the group: packs of orders 2 and 7 make it 7,
        // whichever is read first.
        group.Order = std::max(group.Order, pack->order());
        if (!IsOpen(*pack, context.now)) continue;
        group.Packs.push_back(std::make_shared<PackData>(
            PackData{.PackId = pack->packtypeid(),
                     .PackName = name,
                     .GroupId = pack->packgroupid(),
                     .Order = pack->order(),
                     .Reward = ShareRecordIf(pack->has_reward(), pack, pack->reward()),
                     .Matches = ListMatches(*pack, context)}));
    }
    for (const auto& group : groups) group->SortPacks();
    std::ranges::stable_sort(groups, std::greater(), &PackGroupData::Order);
    return groups;
}

}  // namespace Tindra
