/*
 * Picks the first token with a count other than zero and shows its number and, for two known
 * kinds, its icon.
 */
#include "game/library/widgets/reward_label.h"

#include <algorithm>

#include "engine/ui/blocks/blocks.h"
#include "game/shared/consumables/token_looks.h"
#include "game/shared/inventory/token_entries.h"
#include "game/shared/inventory/token_ids.h"

namespace Tindra {

using namespace Engine;

bool RewardLabel::Show(const MSConfigGame::Reward* reward) {
    if (!reward) return false;
    const auto& entries = reward->tokens();
    // Counts of 0, 0 and 5 give the third entry and the text "x5".
    const auto first = std::ranges::find_if(entries, [](const auto& entry) { return entry.count() != 0; });
    if (first == entries.end()) return false;

    _rewardCountText.SetText(fmt::format("x{0}", first->count()));
    const bool isWand = first->tokentypeid() == TokenIds::cWand;
    // Other tokens leave the icon as it is: the gift at first, or the look of an earlier reward.
    if (isWand || first->tokentypeid() == TokenIds::cHint) {
        const TokenLook& look = isWand ? TokenLooks::cWand : TokenLooks::cHint;
        _rewardIcon.SetIcon(look.icon);
        _rewardIcon.SetColor(look.color);
    }
    return true;
}

RewardLabel& AddRewardLabel(Object& box, float iconSize) {
    Icon& icon = Symbol(box, "gift", Theme::cAccent, iconSize);
    return box.Add<RewardLabel>(icon, Label(box, "Count", Theme::cStrong));
}

}  // namespace Tindra
