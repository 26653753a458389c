/*
 * Refreshes the counters whenever the component is enabled, and turns rewards shared by two
 * prompts into stars flying to the counters. The flight is only a show: no step of it adds to the
 * inventory.
 */
#include "game/library/hud/ui_top_header_controller.h"

#include "engine/tasks/waits.h"
#include "game/library/prompts/push_enable_preview_window_controller.h"
#include "game/library/prompts/rate_us_controller.h"
#include "game/shared/consumables/ui_consumable.h"
#include "game/shared/flying_stars/flying_stars_manager.h"

namespace Tindra {
namespace {

using namespace Engine;
using Stars = FlyingStarsManager;

constexpr Seconds cStarInterval = 0.5s;

}  // namespace

void UITopHeaderController::SyncValues() const {
    for (UIConsumableBase* counter : _consumables) counter->SyncWithItem();
}

void UITopHeaderController::OnCreate() {
    const auto dropStars = [this](const MSConfigGame::Reward& reward) { OnShareRewards(reward); };
    Keep(PushEnablePreviewWindowController::OnShareReward().Subscribe(dropStars));
    Keep(RateUsController::OnShareReward().Subscribe(dropStars));
}

// Takes the reward by value because the coroutine goes on after `OnShareRewards` returns, when the
// caller's reference may be gone.
Task<> UITopHeaderController::DropStarsAsync(MSConfigGame::Reward reward) {
    for (const auto& entry : reward.tokens()) {
        const bool isWand = entry.tokentypeid() == TokenIds::cWand;
        // Other tokens are passed over without a pause.
        if (!isWand && entry.tokentypeid() != TokenIds::cHint) continue;
        for (std::uint32_t star = 0; star < entry.count(); ++star) {
            Stars::Instance()->Drop(
                isWand ? Stars::FlyingStarRewardedMetaWand : Stars::FlyingStarRewardedMetaHint,
                Stars::DefaultOrigin, isWand ? Stars::MetaTargetWand : Stars::MetaTargetHint);
            // Also waits after the last star of an entry: 3 hints followed by 1 wand leave at
            // about 0, 0.5, 1 and 1.5 seconds.
            co_await Delay(cStarInterval);
        }
    }
}

}  // namespace Tindra
