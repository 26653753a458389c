/*
 * Shows a prompt's reward, or an emblem in its place, and puts the reward's tokens into the
 * inventory one entry at a time.
 */
#include "game/library/prompts/prompt_reward.h"

#include "engine/scene/object.h"
#include "game/library/widgets/reward_label.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/inventory/token_entries.h"

namespace Tindra {

void PromptReward::Show(const std::any& value) {
    // The pointer form of any_cast yields null for another type instead of throwing.
    const bool hasReward = _rewardHolder.Show(std::any_cast<MSConfigGame::Reward>(&value));
    _rewardHolder.GetObject().SetActive(hasReward);
    _noRewardImage.SetActive(!hasReward);
}

void GrantPromptReward(const MSConfigGame::Reward& reward, const std::string& source) {
    for (const auto& entry : reward.tokens()) {
        PlayerInventory::Instance()->PutItem(
            std::make_shared<ItemConsumable>(entry.tokentypeid(), ToAmount(entry.count())), true, source);
    }
}

}  // namespace Tindra
