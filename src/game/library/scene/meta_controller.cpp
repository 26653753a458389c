/*
 * Runs the main screen from its start until it is left. InitializeAsync registers the controller
 * and leads through StartMeta, which links data, opens a tab and sets up ads, to
 * ProcessVisualLogic, which starts the prompts. PrepareForTransition and CleanAsync stop the
 * delayed work and the ads. The static Request methods reach their listeners through the
 * process-wide MetaRequests, so callers need no controller. A return of focus either reloads the
 * screen after a long absence or may show an interstitial.
 */
#include "game/library/scene/meta_controller.h"

#include "data/configs/game_configs_accessor.h"
#include "data/notifications/local_push_notifications_manager_interface.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/app/app_data.h"
#include "frame/locator/di.h"
#include "frame/locator/process_wide.h"
#include "frame/scenes/payload_keys.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_names.h"
#include "frame/signals/reload_meta_signal.h"
#include "frame/time/time_data.h"
#include "game/catalogue/matches_provider.h"
#include "game/library/hud/ui_meta_hud_controller.h"
#include "game/library/hud/ui_top_header_controller.h"
#include "game/library/prompts/push_enable_preview_window_controller.h"
#include "game/library/prompts/rate_us_controller.h"
#include "game/library/scene/hog_invitation.h"
#include "game/library/state/meta_state_save_controller.h"
#include "game/shared/cells/meta_pool_factory.h"
#include "game/shared/critterhunt/hog_player_progress_provider_interface.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/main_screen/data_linked.h"
#include "game/shared/main_screen/main_screen_parts.h"
#include "game/shared/previews/preview_loader_interfaces.h"
#include "game/shared/rewards/automatic_chest_opener.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr int cDefaultBackgroundReloadTime = 150;
constexpr Seconds cPushWindowDelay = 2500ms;
constexpr std::string_view cLoginReminders = "login";
constexpr std::string_view cDailyReminders = "start_match_remainder";

void ScheduleReminders(std::string_view prefix) {
    auto* notifications = DI::TryGet<ILocalPushNotificationsManager>();
    if (!notifications) return;
    const auto table = GameConfigsAccessor::Instance()->ConfigLocalPushNotifications();
    for (const auto& [eventName, settings] : table) {
        // Matches by the start of the name, so one prefix can schedule several events from the
        // table.
        if (eventName.starts_with(prefix)) notifications->ScheduleSpecificNotification(eventName, table);
    }
}

void ReportLaunch() {
    OrvaneAnalytics::InitGame(CurrentAppData().Platform());
    const auto* notifications = DI::TryGet<ILocalPushNotificationsManager>();
    if (!notifications) return;
    if (const auto opener = notifications->GetLastNotification(); opener && opener->Id) {
        OrvaneAnalytics::LocalNotificationsPushClick(*opener->Id);
    }
}

bool OpensOnHogTab() {
    const auto configs = GameConfigsAccessor::Instance();
    const auto* source =
        DI::Get<ISceneController>()->GetPayloads().FindIf<std::string>(PayloadKeys::cLoadSource);
    // Without a load source, or with the mode switched off, the hog tab isn't forced. A start from
    // bootstrap needs the extra config flag; the hog source doesn't.
    if (!source || !configs->IsHogEnabled()) return false;
    return *source == PayloadKeys::cHogSource ||
           (*source == PayloadKeys::cBootstrapSource && configs->IsNeedToOpenHogTabOnStartup());
}

}  // namespace

MetaRequests& MetaRequests::Current() {
    return ProcessWide<MetaRequests>();
}

MetaController* MetaController::Instance() {
    // Null when no controller is bound, or when the bound one is of another type.
    return dynamic_cast<MetaController*>(DI::TryGet<IMetaController>());
}

MetaEntryTrigger MetaController::GetCurrentTrigger() {
    const bool isLaunch = DI::Get<ISceneController>()->PrevSceneName() == cSceneBootstrap;
    return isLaunch ? MetaEntryTrigger::MetaLoaded : MetaEntryTrigger::ReturnToMeta;
}

void MetaController::RequestCategorySelection(CategoryViewDataPtr category) {
    MetaRequests& requests = MetaRequests::Current();
    // The new category is stored before the event, so listeners can already read it from
    // MetaRequests. Asking again for the same one raises nothing.
    if (std::exchange(requests.SelectedCategory, category) != category)
        requests.OnCategoryRequested.Raise(category);
}

void MetaController::RequestCategoryInsertion(const CategoryViewDataPtr& category, std::uint32_t order,
                                              bool changeTab) {
    MetaRequests::Current().OnInsertCategoryRequested.Raise(category, order, changeTab);
}

void MetaController::RequestMatchDeletion(const std::string& matchId) {
    MetaRequests::Current().OnMatchDeletionRequested.Raise(matchId);
}

Task<> MetaController::InitializeAsync(CancellationToken) {
    DI::Bind<IMetaController>(*this);
    MetaPoolFactory::Initialize();
    if (auto* notifications = DI::TryGet<ILocalPushNotificationsManager>()) notifications->Initialize();
    if (auto* inventory = PlayerInventory::ExistingInstance()) {
        _matchAdded = inventory->OnMatchAdd.Subscribe(
            [](const ItemMatchPtr& item, bool changeTab) { AddNewMatchToCategory(*item, changeTab); });
    }
    // Gives the first return of focus a time to measure from, even if no loss of focus came before
    // it.
    _backgroundTime = TimeData::UnixTimeNow();
    StartMeta();
    co_return;
}

Task<> MetaController::CleanAsync(CancellationToken) {
    _ads.Clear();
    // Stops the waiting push prompt, which could otherwise queue its window after the screen is
    // gone.
    CancelMetaLoadDelay();
    _refs.metaStateSaveController.Clear();
    _matchAdded.Reset();
    _refs.hudController.Clear();
    // Lets the next visit request the same category again; RequestCategorySelection would
    // otherwise see no change.
    MetaRequests::Current().SelectedCategory = nullptr;
    return {};
}

void MetaController::PrepareForTransition() {
    // Cleared before the rest is stopped, so a focus change from here on shows no interstitial.
    _isMetaActive = false;
    CancelMetaLoadDelay();
    _ads.HideBanner();
    ViewManager::Instance()->Clear();
}

void MetaController::OnCreate() {
    DI::Bind<ISceneLifecycle>(*this);
}

void MetaController::OnDestroy() {
    DI::Unbind<ISceneLifecycle>(*this);
    DI::Unbind<IMetaController>(*this);
}

void MetaController::OnFocusChanged(bool hasFocus) {
    // The reload check stays first because it also notes the time when focus is lost; behind
    // `hasFocus` it would miss that call.
    if (!TryReloadApplication(hasFocus) && hasFocus && _isMetaActive) _ads.ShowOnResumeInterstitial();
}

void MetaController::StartMeta() {
    IAppDataProvider& provider = *DI::Get<IAppDataProvider>();
    for (IDataLinked* receiver : _refs.dataReceivers) receiver->LinkWithProvider(provider);
    PreloadHogPreview();
    LoadInitialTab();
    _refs.hudController.Init();
    _backgroundReloadTime =
        GameConfigsAccessor::GetIntConstant("background_time_before_reload", cDefaultBackgroundReloadTime);
    if (GetCurrentTrigger() == MetaEntryTrigger::MetaLoaded) {
        OrvaneAnalytics::TechLoading(BATechLoadingStep::step_7_1_1_meta_ready);
    }
    _refs.topHeader.SyncValues();
    _ads.Setup();
    ProcessVisualLogic();
}

void MetaController::PreloadHogPreview() {
    const auto* progress = DI::TryGet<IHogPlayerProgressProvider>();
    auto* previews = DI::TryGet<IHogPreviewLoader>();
    if (!progress || !previews || !GameConfigsAccessor::Instance()->IsHogEnabled()) return;
    Start(previews->PreloadCurrentLevelTexture(progress->GetCurrentLevelPrefabName(), DestroyToken()));
}

void MetaController::LoadInitialTab() const {
    _refs.metaStateSaveController.Initialize();
    _refs.metaStateSaveController.Load(OpensOnHogTab() ? FeatureTabKeys::cCritterHunt : "");
}

void MetaController::ProcessVisualLogic() {
    const MetaEntryTrigger trigger = GetCurrentTrigger();
    trigger == MetaEntryTrigger::MetaLoaded ? ReportLaunch() : RateUsController::TryShowing();
    // Kept in a member so that leaving the screen within the 2.5 seconds cancels the prompt.
    _metaLoadDelay = ShowPushEnableWindowAsync();
    ScheduleReminders(cDailyReminders);
    _refs.chestOpener.CheckForAvailableChestsToOpen();
    TryShowHogPopup(trigger);
    // Set last, so focus changes during start-up show no interstitial.
    _isMetaActive = true;
}

Task<> MetaController::ShowPushEnableWindowAsync() {
    co_await Delay(cPushWindowDelay);
    HandleMetaLoaded();
}

void MetaController::HandleMetaLoaded() {
    // Login reminders wait for the permission callback, while ProcessVisualLogic schedules the
    // daily ones without it.
    PushEnablePreviewWindowController::CheckPermissionAndShow([] { ScheduleReminders(cLoginReminders); });
}

bool MetaController::TryReloadApplication(bool hasFocus) {
    const std::uint32_t now = TimeData::UnixTimeNow();
    if (!hasFocus) {
        _backgroundTime = now;
        return false;
    }
    const auto* scenes = DI::TryGet<ISceneController>();
    const std::int64_t absence = now - _backgroundTime;
    // With the default limit of 150, an absence of 150 seconds changes nothing and 151 reloads.
    // There is no reload during a scene transition, or without a scene controller.
    if (!scenes || scenes->IsInTransition() || absence <= _backgroundReloadTime) return false;

    ReloadApplication();
    return true;
}

void MetaController::ReloadApplication() {
    // Views, ads and the delayed prompt are stopped before the signal goes out to its handlers.
    PrepareForTransition();
    if (auto* tower = DI::TryGet<ISignalTower>()) tower->FireSignal(ReloadMetaSignal{});
}

void MetaController::AddNewMatchToCategory(const ItemMatch& itemMatch, bool changeTab) {
    const auto matchType = GameConfigsAccessor::Instance()->FindMatchType(itemMatch.Name());
    if (!matchType) return;
    // The provider's category is updated first, because the insertion request below carries the
    // one it returns.
    const CategoryViewDataPtr category = DI::Get<IAppDataProvider>()->Matches()->UpdateCategory(
        itemMatch.CategoryKey(), {MatchData::CreateNew(*matchType)});
    RequestCategoryInsertion(
        category, GameConfigsAccessor::GetIntConstant("bonus_category_first_time_order", 1), changeTab);
}

}  // namespace Tindra
