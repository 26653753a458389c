/*
 * Queues the rating popup once the config switch, the completed flag, the cool-down and the count
 * of finished matches let it through. TryShowing parses the reward into process-wide state, and
 * ShareRewards later pays that same reward and raises the event, so it counts on TryShowing having
 * run in this process. The completed flag and the refusal time stay in storage.
 */
#include "game/library/prompts/rate_us_controller.h"

#include "config_game/config_reward.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager.h"
#include "frame/locator/di.h"
#include "frame/locator/process_wide.h"
#include "frame/storage/app_storage.h"
#include "frame/time/time_data.h"
#include "frame/utils/parse_int.h"
#include "game/library/prompts/prompt_reward.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {
namespace {

using namespace Orvane;

constexpr int cDefaultCooldownSeconds = 604'800;
constexpr int cDefaultMatchesRequired = 3;
constexpr Engine::Seconds cShowDelay{1.5};

struct RateUsState {
    MSConfigGame::Reward reward;
    Engine::Event<const MSConfigGame::Reward&> onShareReward;
};

bool IsCompleted() {
    return AppStorage::Get(PlayerPrefsKeys::KeyRateUsCompleted, false);
}

bool IsCoolingDown() {
    const auto last = ParseInt64(AppStorage::Get(PlayerPrefsKeys::KeyRateUsLastShow, "0")).value_or(0);
    const int cooldown =
        GameConfigsAccessor::GetIntConstant("rate_us_cooldown_seconds", cDefaultCooldownSeconds);
    // A missing or unreadable time counts as 0, long past. With the default, a refusal at
    // 2,000,000 blocks through 2,604,799 and the popup is open again at 2,604,800.
    return last > TimeData::LocalTimestampSec() - cooldown;
}

bool HasFinishedEnough() {
    auto* profiles = DI::TryGet<IProfilesManager>();
    // Without a profiles manager the answer is no. With the default of 3, two finished matches are
    // too few and three are enough.
    return profiles &&
           std::ssize(profiles->GetFinishedMatches()) >=
               GameConfigsAccessor::GetIntConstant("rate_us_matches_completed", cDefaultMatchesRequired);
}

}  // namespace

void RateUsController::TryShowing() {
    if (GameConfigsAccessor::GetIntConstant("rate_us_enabled", 1) == 0) return;
    if (IsCompleted() || IsCoolingDown() || !HasFinishedEnough()) return;

    auto& state = ProcessWide<RateUsState>();
    state.reward = ProfilesManager::MakeRewardFromString(
        GameConfigsAccessor::GetStringConstant("rate_us_rewards", "cons_wand,3,cons_hint,0"));
    ViewManager::Instance()->QueueView(
        {.viewName = ViewData::RateUs, .value = state.reward, .delay = cShowDelay});
}

void RateUsController::ShareRewards() {
    if (IsCompleted()) return;
    // Set before the manager check and the event: asking ends even if no reward can be paid, and a
    // listener that calls back in finds the work done.
    AppStorage::Add(PlayerPrefsKeys::KeyRateUsCompleted, true);
    if (!DI::TryGet<IProfilesManager>()) return;

    auto& state = ProcessWide<RateUsState>();
    GrantPromptReward(state.reward, "e_rate_us");
    state.onShareReward.Raise(state.reward);
}

void RateUsController::OnLater() {
    AppStorage::Add(PlayerPrefsKeys::KeyRateUsLastShow, std::to_string(TimeData::LocalTimestampSec()));
}

const Engine::Event<const MSConfigGame::Reward&>& RateUsController::OnShareReward() {
    return ProcessWide<RateUsState>().onShareReward;
}

}  // namespace Tindra
