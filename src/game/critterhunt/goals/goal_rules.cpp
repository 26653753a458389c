/*
 * Holds the arithmetic and the reward steps that the goals share. The counting functions are pure.
 * For a payout, a caller first waits with WaitToHandOverAsync, goes on only if that gives true,
 * and then calls HandOver, which stores the reward and queues its window.
 */
#include "game/critterhunt/goals/goal_rules.h"

#include <algorithm>

#include "data/profiles/profiles_manager_interface.h"
#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_controller.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/inventory/stackable_item.h"
#include "game/shared/rewards/reward_requests.h"
#include "game/shared/views/view_manager.h"

namespace Tindra::GoalRules {
namespace {

const Engine::Logger cLog{"HogGoals"};

constexpr Engine::Seconds cRewardDelay{3.1};

}  // namespace

int NextIndex(int index, std::size_t count) {
    // With 7 entries, 2 gives 3, 6 wraps to 0 and -1 gives 0. The early test keeps a negative
    // index out of the unsigned cast and a zero count out of the modulo.
    return index < 0 || count == 0 ? 0 : static_cast<int>((static_cast<std::size_t>(index) + 1) % count);
}

int CountTowards(int goal, int count, int added) {
    // The sum is made in 64 bits so that it can't overflow. A goal of 10 with 8 counted and 5
    // added gives 10. A negative goal is raised to 0, because clamp needs its bounds in order.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + added, 0, std::max(goal, 0)));
}

InventoryItemPtr ConsumableOf(const MSConfigGame::Reward& reward) {
    if (reward.tokens().empty()) {
        cLog.Error("A reward of the hidden-pet table has no tokens");
        return nullptr;
    }
    const auto& token = reward.tokens(0);
    return std::make_shared<ItemConsumable>(token.tokentypeid(), static_cast<int>(token.count()));
}

Engine::Task<bool> WaitToHandOverAsync(Engine::CancellationToken token) {
    co_await Engine::Delay(cRewardDelay, token);
    // Asked after the delay, since the player may begin to leave during it.
    co_return !Orvane::DI::Get<Orvane::ISceneController>()->IsInTransition();
}

// The goal is stored as paid next, so each reward is stored first: its window only shows it, and no quit,
// kill or restart over it or before it loses it.
void HandOver(const InventoryItemPtr& reward) {
    // A picture goes into the inventory as an item, and another reward is paid as tokens. A null
    // reward does nothing.
    if (const auto picture = std::dynamic_pointer_cast<ItemMatch>(reward)) {
        PlayerInventory& inventory = *PlayerInventory::Instance();
        inventory.PutItem(picture, true, "hog_meta", {}, 0, false);
        if (auto* profiles = Orvane::DI::TryGet<Orvane::IProfilesManager>())
            inventory.Start(profiles->SaveAsync({}));
        ViewManager::Instance()->QueueView(
            {.viewName = ViewData::CollectSpecialMatch,
             .value = CollectSpecialMatchData{.Matches = {picture}, .IsCritterHunt = true}});
    } else if (reward) {
        CritterHuntLevelsRewardData data;
        *data.BaseReward.add_tokens() = reward->TokenRewardEntry();
        // The payment must come before the next line, which moves the data into the window.
        PlayerInventory::Instance()->HandleReward("chest_common_reward", data.BaseReward, true);
        ViewManager::Instance()->QueueView({.viewName = ViewData::Rewards, .value = std::move(data)});
    }
}

}  // namespace Tindra::GoalRules
