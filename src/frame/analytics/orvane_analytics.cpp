/*
 * Builds the parameters of a game event and hands them with its name to AnalyticsManager. The
 * usual path is a map written in place and passed to Send, with small helpers adding the launch,
 * session, screen and tab pairs. Sightings of pictures and hidden-pet levels work differently:
 * they gather in two batches in a process-wide State, and one event later reports several of them.
 * That State also remembers which screen and tab the waiting pictures belong to, and whether
 * InitGame has run.
 */
#include "frame/analytics/orvane_analytics.h"

#include <algorithm>

#include "engine/core/ascii.h"
#include "engine/log/logger.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_names.h"
#include "frame/analytics/visibility_batch.h"
#include "frame/app/app_data.h"
#include "frame/locator/process_wide.h"
#include "platform/reachability.h"

namespace Orvane::OrvaneAnalytics {
namespace {

using Parameter = AnalyticsMap::value_type;

const Engine::Logger cLog{"OrvaneAnalytics"};

// With 15 labels, the last three in alphabetical order are dropped.
constexpr std::size_t cMaxLabels = 12;

// One instance serves the whole process, so the batches and the InitGame flag outlast any single
// screen.
struct State {
    bool gameWasInitialized = false;
    VisibilityBatch visibleMatches;
    VisibilityBatch visibleHogLevels;
    // The screen and tab of the pictures waiting in visibleMatches, not simply the latest ones
    // shown: only LevelBecameVisible changes them. They are kept as given, and an empty id is
    // replaced only on sending.
    std::string lastScreenId;
    std::string lastTabId;
};

// Takes the map by value and moves it on, so callers can pass a braced list or give up a map they
// have built.
void Send(Text eventType, AnalyticsMap parameters) {
    AnalyticsManager::LogEvent(eventType, MakeAnalyticsParams(std::move(parameters)));
}

// The two branches have different types, so the result is a new string in either case and doesn't
// refer to the argument.
std::string OrDefault(Text value, const char* defaultValue) {
    return value.empty() ? defaultValue : value;
}

Parameter FirstLaunch() {
    return {BAParam::is_first_launch, CurrentAppData().IsFirstLaunch()};
}

Parameter Sessions() {
    return {BAParam::sessions_count, CurrentAppData().SessionsCount()};
}

Parameter Screen(Text screenId) {
    return {BAParam::screen_id, OrDefault(screenId, BAScreenId::undefined)};
}

Parameter Tab(Text tabId) {
    return {BAParam::tab_id, OrDefault(tabId, BATabId::undefined)};
}

// Shared by LevelClicked and LevelStart, so that a click and the start after it can be compared
// key by key. A key added here reaches both events.
AnalyticsMap LevelStartParameters(const LevelInfo& level) {
    return {
        {BAParam::level_name, level.levelName},
        {BAParam::type, level.type},
        {BAParam::group, level.category},
        {BAParam::ad_placement, level.placement},
        {BAParam::pos_x, level.posX},
        {BAParam::pos_y, level.posY},
        {BAParam::difficulty, level.difficulty},
        {BAParam::is_finished, level.isFinished ? 1 : 0},
        {BAParam::progress, level.progress},
        FirstLaunch(),
        Sessions(),
        Screen(level.screenId),
        Tab(level.tabId),
    };
}

// Builds what spending and earning have in common. The caller passes in the one pair that differs,
// `category`: "item_name" for spending, "source" for earning.
AnalyticsMap CurrencyParameters(Text tokenTypeID, std::uint32_t value, std::uint32_t balance,
                                Parameter category, const BASpendEarnDetails& details) {
    AnalyticsMap parameters{
        {"virtual_currency_name", tokenTypeID},
        {"value", value},
        {BAParam::balance, balance},
        std::move(category),
        {BAParam::selected_item, details.SelectedColor},
    };
    // A change that belongs to no picture has no level_name key at all, rather than an empty one.
    if (!details.LevelName.empty()) parameters[BAParam::level_name] = details.LevelName;
    return parameters;
}

// Packs the flags into one number from 0 to 15: new is 1, mystery 2, daily 4 and ads required 8. A
// new daily picture gives 1 + 4 = 5. Reports decode these positions, so a further flag should take
// the next bit and leave these in place.
int ToBits(VisibleFlags flags) {
    return flags.isNew << 0 | flags.isMystery << 1 | flags.isMarkedAsDaily << 2 |
           flags.isAdsRequiredToStart << 3;
}

// Reads the remembered screen and tab, so it must run before they are overwritten with those of
// another picture.
void SendVisibleMatches(State& state) {
    Send(BAType::level_visible,
         state.visibleMatches.TakeInto(
             {FirstLaunch(), Sessions(), Screen(state.lastScreenId), Tab(state.lastTabId)}));
}

}  // namespace

// Takes the labels by value because it sorts them; the caller's list keeps its order.
void SetProperties(Text userID, Text deviceID, std::vector<std::string> labels) {
    AnalyticsManager::SetProperty(BAProperty::user_id, userID);
    AnalyticsManager::SetProperty(BAProperty::device_id, deviceID);
    // Compares lowercased copies but keeps the labels' own spelling: "b", "A", "a" becomes "A",
    // "a", "b". The stable sort keeps labels that differ only in case in the order they came in.
    std::ranges::stable_sort(labels, {}, Engine::Ascii::ToLower);
    for (std::size_t i = 0; i < std::min(labels.size(), cMaxLabels); ++i) {
        // Numbers start at 1 and are padded to two digits: the first label is label_01 and the
        // twelfth label_12. The number is a place in the sorted list, so adding a label can shift
        // the ones after it.
        AnalyticsManager::SetProperty(fmt::format("label_{:02}", i + 1), labels[i]);
    }
    if (labels.size() > cMaxLabels) cLog.Warn("too many labels");
}

// Asks for reachability on each call, so two steps of one start-up can report different values if
// the connection changes between them.
void TechLoading(Text footstep) {
    const bool isReachable = Platform::Get<Platform::IReachability>().IsReachable();
    Send(BAType::tech_loading, {{BAParam::footstep, footstep},
                                FirstLaunch(),
                                Sessions(),
                                {BAParam::is_internet_enabled, isReachable ? 1 : 0}});
}

void InitGame(Text platform) {
    // The exchange sets the flag and returns its old value in one step: the first call gets false
    // and goes on, and later ones get true and leave. The platform given on a later call is
    // therefore ignored.
    if (std::exchange(ProcessWide<State>().gameWasInitialized, true)) return;
    Send(BAType::init_game, {{"ad_platform", platform}, FirstLaunch(), Sessions()});
}

void Login(Text method) {
    Send("login", {{"method", method}});
}

// A missing extra1 leaves the key out, while an empty string that is present is still sent as an
// empty value.
void LogError(Text reason, const std::optional<std::string>& extra1) {
    AnalyticsMap parameters{{BAParam::reason, reason}, FirstLaunch(), Sessions()};
    if (extra1) parameters[BAParam::extra1] = *extra1;
    Send(BAType::custom_error, std::move(parameters));
}

void ScreenView(Text screenName, Text screenClass) {
    Send("screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}});
}

// Doesn't touch the remembered screen and tab, so showing a screen doesn't send the pictures still
// waiting from the one before. The next new picture to become visible does that.
void ScreenShow(Text screenId, Text tabId) {
    Send(BAType::screen_show, {Screen(screenId), Tab(tabId)});
}

void ShowPopup(int popupID, Text popupName) {
    Send(BAType::show_popup,
         {{BAParam::popup_id, popupID}, FirstLaunch(), Sessions(), {BAParam::popup_name, popupName}});
}

void PopupClicked(int popupID, int buttonID, Text popupName) {
    Send(BAType::popup_clicked, {{BAParam::popup_id, popupID},
                                 {BAParam::button_id, buttonID},
                                 FirstLaunch(),
                                 Sessions(),
                                 {BAParam::popup_name, popupName}});
}

void UserActivity(Text levelName, Text action) {
    Send(BAType::user_activity,
         {{BAParam::level_name, levelName}, {BAParam::action, action}, FirstLaunch(), Sessions()});
}

void LocalNotificationsRequestClick(int status) {
    Send(BAType::local_notifications_request_click, {{BAParam::notification_status, status}});
}

void LocalNotificationsPushClick(int status) {
    Send(BAType::local_notifications_push_click, {{BAParam::notification_status, status}});
}

// Five of the arguments are strings in a row, and the compiler won't notice two that are swapped:
// the placement comes second here but last in the map.
void AdImpression(Text platform, Text placement, Text source, Text adUnitName, Text adFormat, double value) {
    // Built once and logged under two names, so the two events can't differ in their values. The
    // currency is fixed, so `value` must already be in US dollars.
    const AnalyticsParams parameters = MakeAnalyticsParams({
        {"ad_platform", platform},
        {"ad_source", source},
        {"ad_unit_name", adUnitName},
        {"ad_format", adFormat},
        {"currency", "USD"},
        {"value", value},
        {BAParam::ad_placement, placement},
    });
    AnalyticsManager::LogEvent("ad_impression", parameters);
    AnalyticsManager::LogEvent(BAType::AdImpression7D, parameters);
}

// An empty placement is reported as "auto_load". The keys are "ad_type", "placement" and "action",
// not the "ad_placement" that AdImpression uses.
void AdAction(Text adType, Text placement, Text action) {
    Send(BAType::ad_action, {{BAParam::ad_action_type, adType},
                             {BAParam::ad_action_placement, OrDefault(placement, "auto_load")},
                             {BAParam::ad_action, action}});
}

// Reads details.ItemName and ignores Source. The value is unsigned and the event's name tells the
// direction: spending 30 out of 100 sends value 30 and balance 70.
void SpendVirtualCurrency(Text tokenTypeID, std::uint32_t spentValue, std::uint32_t balanceAfterSpending,
                          const BASpendEarnDetails& details) {
    Send("spend_virtual_currency", CurrencyParameters(tokenTypeID, spentValue, balanceAfterSpending,
                                                      {"item_name", details.ItemName}, details));
}

// The mirror of spending, with details.Source in place of ItemName: earning 20 on top of 70 sends
// value 20 and balance 90.
void EarnVirtualCurrency(Text tokenTypeID, std::uint32_t earnValue, std::uint32_t balanceAfterEarning,
                         const BASpendEarnDetails& details) {
    Send("earn_virtual_currency", CurrencyParameters(tokenTypeID, earnValue, balanceAfterEarning,
                                                     {"source", details.Source}, details));
}

void LevelClicked(const LevelInfo& level) {
    Send(BAType::level_clicked, LevelStartParameters(level));
}

void LevelStart(const LevelInfo& level) {
    Send("level_start", LevelStartParameters(level));
}

// Leaves out the type, difficulty and finished flag of the level, and adds the painting's counts
// and duration.
void LevelProgress(const LevelInfo& level, const PaintingInfo& painting) {
    Send(BAType::level_progress, {
                                     {BAParam::level_name, level.levelName},
                                     {BAParam::group, level.category},
                                     {BAParam::ad_placement, level.placement},
                                     {BAParam::pos_x, level.posX},
                                     {BAParam::pos_y, level.posY},
                                     {BAParam::progress, level.progress},
                                     {BAParam::selected_item, painting.selectedItem},
                                     {BAParam::colored_regions_count, painting.coloredRegionsCount},
                                     {BAParam::colored_groups_count, painting.coloredGroupsCount},
                                     FirstLaunch(),
                                     Sessions(),
                                     {BAParam::duration, painting.duration},
                                     Screen(level.screenId),
                                     Tab(level.tabId),
                                 });
}

// Also sent for a picture left unfinished: success is then false, and progress tells how far the
// player got. The duration goes out as given, in the caller's unit.
void LevelEnd(const LevelInfo& level, std::int64_t duration) {
    Send("level_end", {
                          {BAParam::level_name, level.levelName},
                          {BAParam::success, level.isFinished},
                          {BAParam::type, level.type},
                          {BAParam::group, level.category},
                          {BAParam::ad_placement, level.placement},
                          {BAParam::pos_x, level.posX},
                          {BAParam::pos_y, level.posY},
                          {BAParam::difficulty, level.difficulty},
                          {BAParam::duration, duration},
                          {BAParam::progress, level.progress},
                          FirstLaunch(),
                          Sessions(),
                          Screen(level.screenId),
                          Tab(level.tabId),
                      });
}

void SaveData(Text levelName) {
    Send(BAType::save_data, {{BAParam::level_name, levelName}, FirstLaunch(), Sessions()});
}

void ShareData(Text levelName) {
    Send(BAType::share_data, {{BAParam::level_name, levelName}, FirstLaunch(), Sessions()});
}

// The category goes under "group", the same key as in the level events, so feedback can be matched
// with them.
void LogMatchFeedback(Text levelName, Text category, int variant) {
    Send(BAType::match_feedback, {{BAParam::level_name, levelName},
                                  {BAParam::group, category},
                                  {BAParam::variant, variant},
                                  FirstLaunch(),
                                  Sessions()});
}

void ColoredSegments1() {
    AnalyticsManager::LogEvent(BAType::colored_segments_1);
}

void ColoredSegments2() {
    AnalyticsManager::LogEvent(BAType::colored_segments_2);
}

void ColoredSegments3() {
    AnalyticsManager::LogEvent(BAType::colored_segments_3);
}

// Collects pictures until the batch is full or the player has moved to another screen or tab, so
// that one event speaks of one place only. If three pictures wait from "gallery" and the next is
// on "explore", the three are sent as gallery's and the new one starts a batch for explore.
void LevelBecameVisible(Text levelName, VisibleFlags flags, Text screenId, Text tabId) {
    State& state = ProcessWide<State>();
    // Leaves before the ids are touched, so a picture that is still held neither sends the batch
    // nor changes its screen, even when it is seen somewhere else.
    if (state.visibleMatches.Holds(levelName)) return;
    const bool hasMoved = screenId != state.lastScreenId || tabId != state.lastTabId;
    // Must come before the ids are updated, or the waiting pictures would be reported under the
    // new screen. The empty check avoids an event without pictures, as on the first call, when the
    // remembered ids are still empty.
    if (hasMoved && !state.visibleMatches.IsEmpty()) SendVisibleMatches(state);
    state.lastScreenId = screenId;
    state.lastTabId = tabId;
    state.visibleMatches.Add({levelName, ToBits(flags)});
    // Checked after adding, so the picture that fills the batch goes out with it, under the ids
    // just stored.
    if (state.visibleMatches.IsFull()) SendVisibleMatches(state);
}

// Simpler than LevelBecameVisible: the status is stored as given instead of packed from flags, and
// a change of screen doesn't send the batch.
void LevelBecameVisibleHog(Text levelName, int status, Text screenId) {
    VisibilityBatch& batch = ProcessWide<State>().visibleHogLevels;
    if (batch.Holds(levelName)) return;
    batch.Add({levelName, status});
    // Uses the screen id of the call that fills the batch, with an empty one replaced by the
    // undefined screen.
    if (batch.IsFull()) Send(BAType::level_visible_hog, batch.TakeInto({FirstLaunch(), Screen(screenId)}));
}

void HogDailyTaskStart(int taskNumber) {
    Send(BAType::daily_task_start, {{BAParam::task_number, taskNumber}});
}

void HogDailyTaskComplete(int taskNumber) {
    Send(BAType::daily_task_complete, {{BAParam::task_number, taskNumber}});
}

// Progress is the caller's figure and isn't worked out from the two counts. Both counts are ints,
// the total first and the found ones second, so mind their order.
void HogDailyTaskProgress(int taskNumber, double progress, int allObjects, int currentObjects) {
    Send(BAType::daily_task_progress, {{BAParam::task_number, taskNumber},
                                       {BAParam::progress, progress},
                                       {BAParam::task_objects, allObjects},
                                       {BAParam::task_objects_found, currentObjects}});
}

void HogDailyTaskRewardClaim(Text rewardType, Text rewardId, std::uint32_t count) {
    Send(
        BAType::daily_task_reward_claim,
        {{BAParam::reward_type, rewardType}, {BAParam::reward_id, rewardId}, {BAParam::reward_count, count}});
}

// Sends the screen id as it is, so an empty one stays empty, here and in the progress and end
// events.
void HogLevelStart(Text levelName, Text screenId, int allObjects, int currentObjects) {
    Send(BAType::level_start_hog, {{BAParam::level_name, levelName},
                                   {BAParam::screen_id, screenId},
                                   {BAParam::level_objects, allObjects},
                                   {BAParam::level_objects_found, currentObjects}});
}

void HogLevelProgress(Text levelName, Text screenId, double progress, int allObjects, int currentObjects) {
    Send(BAType::level_progress_hog, {{BAParam::level_name, levelName},
                                      {BAParam::screen_id, screenId},
                                      {BAParam::progress, progress},
                                      {BAParam::level_objects, allObjects},
                                      {BAParam::level_objects_found, currentObjects}});
}

// Success is passed in by the caller, not derived from the object counts. The level index is sent
// under "level_count".
void HogLevelEnd(Text levelName, Text screenId, bool success, int allObjects, int currentObjects,
                 int levelIndex) {
    Send(BAType::level_end_hog, {{BAParam::level_name, levelName},
                                 {BAParam::screen_id, screenId},
                                 {BAParam::success, success},
                                 {BAParam::level_objects, allObjects},
                                 {BAParam::level_objects_found, currentObjects},
                                 {BAParam::level_count, levelIndex}});
}

}  // namespace Orvane::OrvaneAnalytics
