/*
 * Picks one of several ways to handle a notification offer: run the callback at once, stay silent,
 * queue the preview window, or go straight to the system dialog. Queueing stores the parsed reward
 * in process-wide state; after the window's Allow and the system's yes, that stored reward is paid
 * and announced through the event. An accepted flag and the time of the last refusal carry the
 * decisions over to later launches.
 */
#include "game/library/prompts/push_enable_preview_window_controller.h"

#include "config_game/config_reward.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/notifications/local_push_notifications_manager_interface.h"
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

constexpr int cDefaultCooldownSeconds = 259'200;
constexpr Engine::Seconds cShowDelay{1.5};

struct PushPreviewState {
    // Empty until the window is queued in this process, which is how GrantRewards knows there is
    // nothing to pay.
    std::optional<MSConfigGame::Reward> rewards;
    Engine::Event<const MSConfigGame::Reward&> onShareReward;
};

bool IsAccepted() {
    return AppStorage::Get(PlayerPrefsKeys::KeyPushEnableAccepted, false);
}

bool IsCoolingDown() {
    const auto refusal = ParseInt64(AppStorage::Get(PlayerPrefsKeys::KeyPushEnableLastShow, ""));
    const int cooldown = GameConfigsAccessor::GetIntConstant("push_enable_preview_window_cooldown_seconds",
                                                             cDefaultCooldownSeconds);
    // With the default, a refusal at 1,000,000 holds the offer back through 1,259,199; at
    // 1,259,200 both sides are equal and it is open again. A stored value that doesn't parse holds
    // nothing back.
    return refusal && *refusal > TimeData::LocalTimestampSec() - cooldown;
}

void QueueWindow() {
    auto& rewards = ProcessWide<PushPreviewState>().rewards;
    rewards = ProfilesManager::MakeRewardFromString(GameConfigsAccessor::GetStringConstant(
        "push_enable_preview_window_rewards", "cons_wand,3,cons_hint,0"));
    ViewManager::Instance()->QueueView(
        {.viewName = ViewData::Notifications, .value = *rewards, .delay = cShowDelay});
}

void GrantRewards() {
    auto& state = ProcessWide<PushPreviewState>();
    if (!state.rewards || !DI::TryGet<IProfilesManager>()) return;
    GrantPromptReward(*state.rewards, "e_push_enabled");
    state.onShareReward.Raise(*state.rewards);
}

}  // namespace

void PushEnablePreviewWindowController::CheckPermissionAndShow(const std::function<void()>& onGranted) {
    auto* manager = DI::TryGet<ILocalPushNotificationsManager>();
    if (!manager) return;

    // Comes before the cool-down check, so an earlier refusal can't keep the callback from someone
    // who has since allowed notifications.
    if (IsAccepted() || manager->CheckIfPermissionGranted()) {
        if (onGranted) onGranted();
        return;
    }
    if (IsCoolingDown()) return;
    if (GameConfigsAccessor::GetIntConstant("push_enable_preview_window_enabled", 1) == 1)
        return QueueWindow();

    manager->AskForNotificationPermission([onGranted](bool isGranted) {
        if (!isGranted) return OnLater();
        if (onGranted) onGranted();
    });
}

void PushEnablePreviewWindowController::OnAllow() {
    auto* manager = DI::TryGet<ILocalPushNotificationsManager>();
    if (!manager || IsAccepted()) return;

    // Written before the system is asked, so a second press while its dialog is open stops at the
    // check above and can't earn a second reward.
    AppStorage::Add(PlayerPrefsKeys::KeyPushEnableAccepted, true);
    manager->AskForNotificationPermission([](bool isGranted) {
        if (isGranted) GrantRewards();
    });
}

void PushEnablePreviewWindowController::OnLater() {
    AppStorage::Add(PlayerPrefsKeys::KeyPushEnableLastShow, std::to_string(TimeData::LocalTimestampSec()));
}

const Engine::Event<const MSConfigGame::Reward&>& PushEnablePreviewWindowController::OnShareReward() {
    return ProcessWide<PushPreviewState>().onShareReward;
}

}  // namespace Tindra
