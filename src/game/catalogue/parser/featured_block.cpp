/*
 * Draws a small block of pictures from the pool that the featured set names, and keeps its place
 * in the app storage. When the rotation makes a new block due, the walk through the pool goes on
 * from the stored offset and the picks are stored; otherwise the stored ids are looked up in the
 * pool again. A change of pool has to be noticed before either, since it sets the offset back. A
 * missing or disabled set, a missing pool or an unknown rotation gives an empty block.
 */
#include "game/catalogue/parser/featured_block.h"

#include "config_game/config_featured_catalog.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/log/logger.h"
#include "engine/tasks/waits.h"
#include "frame/app/app_data.h"
#include "frame/storage/app_storage.h"
#include "frame/utils/split.h"
#include "frame/utils/standard_containers_extension.h"
#include "platform/clock.h"

namespace Tindra {
namespace {

using namespace Orvane;
using Pool = MSConfigGame::FeaturedMatchesPool;

const Engine::Logger cLog{"MatchParser"};

constexpr const char* cDefaultSetName = "featured_set_default";
constexpr int cDailyRotation = 0;
constexpr int cSessionRotation = 1;

constexpr const char* LastOffsetKey = "feature_block_last_offset";
constexpr const char* LastPoolIdKey = "featured_block_last_pool_id";
constexpr const char* LastDateKey = "feature_block_last_date";
constexpr const char* LastSessionKey = "feature_block_last_session";
constexpr const char* SavedMatchesKey = "featured_block_saved_matches";

// The Unix time of today's midnight on the device.
int StartOfLocalDay() {
    const auto& clock = Platform::Get<Platform::IClock>();
    // Rounding the local time down to whole days gives local midnight, still without a zone. At
    // 15:30 on a device two hours ahead of UTC this is 00:00, and taking off the offset gives
    // 22:00 UTC of the day before.
    const Platform::WallTime midnight{
        std::chrono::floor<std::chrono::days>(clock.LocalNow()).time_since_epoch()};
    // The offset in force at midnight, which is not the present one on the day that the clocks change.
    const auto start = midnight - clock.UtcOffset(midnight - clock.UtcOffset(midnight));
    return static_cast<int>(std::chrono::floor<std::chrono::seconds>(start).time_since_epoch().count());
}

// Whether the stored value was another.
bool Renew(const char* key, int unset, int value) {
    // `unset` is what a key never written reads as, so it must differ from any real value:
    // sessions use -1, which no count can equal.
    if (AppStorage::Get(key, unset) == value) return false;
    AppStorage::Add(key, value);
    return true;
}

void FollowPool(const Pool& pool) {
    if (AppStorage::Get(LastPoolIdKey, "") == pool.poolname()) return;
    AppStorage::Add(LastPoolIdKey, pool.poolname());
    // An offset is a place in one particular pool and means nothing in another.
    AppStorage::Add(LastOffsetKey, 0);
}

// Goes on from where the last choice stopped, and round to the start once at most.
FeaturedBlock ChooseBlock(const ConfigPtr<Pool>& pool, int count, MatchBuildContext& context) {
    FeaturedBlock block;
    std::string ids;
    int offset = std::max(0, AppStorage::Get(LastOffsetKey, 0));
    bool isWrapped = false;
    while (std::cmp_less(block.size(), count)) {
        if (offset >= pool->matches_size()) {
            // The first arrival at the end starts again from 0 and the second stops, so a pool
            // with too few fitting pictures can't hold the loop for ever. With 5 pictures and an
            // offset of 3 it tries 3, 4, 0, 1, 2, 3, 4 at most, and `contains` below keeps the
            // repeated ones from being picked twice.
            if (std::exchange(isWrapped, true)) break;
            offset = 0;
            continue;
        }
        const FeaturedItem& item = pool->matches(offset++);
        const std::string& id = item.matchtypeid();
        if (block.contains(id) || context.profiles->GetMatchProgress(id) || context.IsNewMatch(id)) continue;
        // `item` is a part of the pool's message, so its address goes in together with the pool
        // that holds it.
        block.try_emplace(id, pool, &item);
        ids += id + ',';
    }
    AppStorage::Add(SavedMatchesKey, ids);
    // This is the next place to try. It may equal the pool's size, in which case the next choice
    // begins by going round to 0.
    AppStorage::Add(LastOffsetKey, offset);
    return block;
}

FeaturedBlock GetSavedFeaturedBlock(const ConfigPtr<Pool>& pool) {
    const std::vector<std::string> ids = Split(AppStorage::Get(SavedMatchesKey, ""), ',');
    FeaturedBlock block;
    // Going through the pool and not through the ids drops a stored picture that has since left
    // the pool, and gives the block the pool's order of insertion.
    for (const FeaturedItem& item : pool->matches()) {
        if (StandardContainersExtension::Contains(ids, item.matchtypeid()))
            block.try_emplace(item.matchtypeid(), pool, &item);
    }
    return block;
}

}  // namespace

Engine::Task<FeaturedBlock> GetFeaturedBlockAsync(MatchBuildContext* context,
                                                  Engine::CancellationToken token) {
    const auto type =
        StandardContainersExtension::TryFind(context->configs->ConfigFeaturedTypes(), cDefaultSetName);
    if (!type || !type->isenabled()) co_return FeaturedBlock();
    const auto pools = context->configs->ConfigFeaturedMatchesPools();
    const auto pool = std::ranges::find(pools, type->matchespoolname(), &Pool::poolname);
    if (pool == pools.end()) co_return FeaturedBlock();

    co_await Engine::NextFrame(token);

    FollowPool(**pool);
    bool isDue = false;
    if (type->rotationtype() == cDailyRotation) {
        isDue = Renew(LastDateKey, 0, StartOfLocalDay());
    } else if (type->rotationtype() == cSessionRotation) {
        isDue = Renew(LastSessionKey, -1, CurrentAppData().SessionsCount());
    } else {
        cLog.Warn("Unsupported featured block rotation type");
        co_return FeaturedBlock();
    }
    // The day or session is already marked as served, so even a block that came out empty stays
    // until the next one is due.
    co_return isDue ? ChooseBlock(*pool, type->recommendedmatchcount(), *context)
                    : GetSavedFeaturedBlock(*pool);
}

}  // namespace Tindra
