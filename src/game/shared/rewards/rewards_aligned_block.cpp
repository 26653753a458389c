/*
 * Turns a reward's tokens into active tiles, scales their row to the block, then drops the tiles
 * one by one with confetti. SetupRewards decides which tiles are active, and ShowRewards reads
 * that state back, so it has to run later. StopAndHide hides the tiles and brings the gift back
 * for the next round.
 */
#include "game/shared/rewards/rewards_aligned_block.h"

#include "engine/scene/object.h"
#include "engine/ui/layout/layout.h"
#include "game/shared/inventory/token_entries.h"
#include "game/shared/inventory/token_ids.h"
#include "game/shared/rewards/reward_consumable.h"
#include "game/shared/ui_kit/boom_confetti.h"

namespace Tindra {
namespace {

void ShowAmount(RewardConsumable& tile, int amount, bool isShown) {
    tile.GetObject().SetActive(isShown);
    tile.SetAmount(amount);
}

}  // namespace

RewardsAlignedBlock::RewardsAlignedBlock(const Refs& refs)
    : _refs(refs),
      _rewards{&refs.rewardWands, &refs.rewardHints, &refs.rewardAds, &refs.rewardWatermark,
               &refs.rewardBone} {}

void RewardsAlignedBlock::SetupRewards(const MSConfigGame::Reward& reward) {
    // Otherwise a tile from the last reward would stay on when this one has no such token.
    for (auto* tile : _rewards) tile->GetObject().SetActive(false);
    for (const auto& token : reward.tokens()) {
        const std::string& id = token.tokentypeid();
        const int amount = ToAmount(token.count());
        if (id == TokenIds::cHint) ShowAmount(_refs.rewardHints, amount, amount != 0);
        if (id == TokenIds::cWand) ShowAmount(_refs.rewardWands, amount, amount != 0);
        // Shown even for a zero amount, unlike hints and wands.
        if (id == TokenIds::cBone) ShowAmount(_refs.rewardBone, amount, true);
        if (id == TokenIds::cNoInterAds) _refs.rewardAds.GetObject().SetActive(true);
        if (id == TokenIds::cNoWatermark) _refs.rewardWatermark.GetObject().SetActive(true);
    }
    FitRow();
}

void RewardsAlignedBlock::FitRow() {
    // The sizes read below must be those of the tiles just switched on, not of the previous
    // reward.
    Engine::Layout::ForceRebuild(GetObject());
    Engine::Layout::ForceRebuild(_refs.row);
    const float room = GetTransform().Size().x;
    const float needed = _refs.row.GetTransform().Size().x;
    // With a room of 400 and a row of 500 the scale is 0.8. A row that fits gets 1, which also
    // undoes an earlier shrink.
    _refs.row.GetTransform().SetScale(needed > room ? room / needed : 1.0f);
}

void RewardsAlignedBlock::ShowRewards() {
    int position = 0;
    for (auto* tile : _rewards) {
        // Counts active tiles alone, so hints and bones by themselves drop as 0 and 1 without a
        // pause for those left out.
        if (tile->GetObject().IsActive()) tile->Show(position++);
    }
    // Still zero means that no tile was active, and the gift stays.
    _refs.gift.SetActive(position == 0);
    _refs.confetti.Boom();
}

// All of them, since the next reward may show a tile that the last one left out.
void RewardsAlignedBlock::StopAndHide() {
    for (auto* tile : _rewards) tile->Hide();
    _refs.gift.SetActive(true);
}

}  // namespace Tindra
