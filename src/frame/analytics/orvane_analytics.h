// The game's catalogue of analytics events: one function for each, which spells its keys and their order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/analytics/analytics_values.h"
#include "frame/analytics/spend_earn_details.h"

// Events that tell of the first launch and the session count take both from the current app data. An empty
// screen or tab id is sent as the undefined one, except by the hidden-pet level events.
namespace Orvane::OrvaneAnalytics {

using Text = const std::string&;

// Which picture an event is about, and where the player found it.
struct LevelInfo {
    std::string levelName;
    std::string type;  // BAParam::match_type_*
    std::string category;
    std::string placement;  // BAStartLevelPlacement
    int posX = 0;
    int posY = 0;
    int difficulty = 0;
    bool isFinished = false;
    double progress = 0;
    std::string screenId;
    std::string tabId;
};

struct PaintingInfo {
    int selectedItem = 0;
    int coloredRegionsCount = 0;
    int coloredGroupsCount = 0;
    std::int64_t duration = 0;
};

struct VisibleFlags {
    bool isNew = false;
    bool isMystery = false;
    bool isMarkedAsDaily = false;
    bool isAdsRequiredToStart = false;
};

// Sets at most twelve labels, in alphabetical order.
void SetProperties(Text userID, Text deviceID, std::vector<std::string> labels);

// Start-up. InitGame is sent once in a process.
void TechLoading(Text footstep);
void InitGame(Text platform);
void Login(Text method);
void LogError(Text reason, const std::optional<std::string>& extra1 = std::nullopt);

// Screens, popups and notifications.
void ScreenView(Text screenName, Text screenClass);
void ScreenShow(Text screenId, Text tabId);
void ShowPopup(int popupID, Text popupName);
void PopupClicked(int popupID, int buttonID, Text popupName);
void UserActivity(Text levelName, Text action);
void LocalNotificationsRequestClick(int status);
void LocalNotificationsPushClick(int status);

// Ads and tokens.
void AdImpression(Text platform, Text placement, Text source, Text adUnitName, Text adFormat, double value);
void AdAction(Text adType, Text placement, Text action);
void SpendVirtualCurrency(Text tokenTypeID, std::uint32_t spentValue, std::uint32_t balanceAfterSpending,
                          const BASpendEarnDetails& details);
void EarnVirtualCurrency(Text tokenTypeID, std::uint32_t earnValue, std::uint32_t balanceAfterEarning,
                         const BASpendEarnDetails& details);

// Pictures.
void LevelClicked(const LevelInfo& level);
void LevelStart(const LevelInfo& level);
void LevelProgress(const LevelInfo& level, const PaintingInfo& painting);
void LevelEnd(const LevelInfo& level, std::int64_t duration);
void SaveData(Text levelName);
void ShareData(Text levelName);
void LogMatchFeedback(Text levelName, Text category, int variant);
void ColoredSegments1();
void ColoredSegments2();
void ColoredSegments3();

// These two are sent four to an event, and count each name at most once in five seconds.
void LevelBecameVisible(Text levelName, VisibleFlags flags, Text screenId, Text tabId);
void LevelBecameVisibleHog(Text levelName, int status, Text screenId);

// The hidden-pet mode.
void HogDailyTaskStart(int taskNumber);
void HogDailyTaskComplete(int taskNumber);
void HogDailyTaskProgress(int taskNumber, double progress, int allObjects, int currentObjects);
void HogDailyTaskRewardClaim(Text rewardType, Text rewardId, std::uint32_t count);
void HogLevelStart(Text levelName, Text screenId, int allObjects, int currentObjects);
void HogLevelProgress(Text levelName, Text screenId, double progress, int allObjects, int currentObjects);
void HogLevelEnd(Text levelName, Text screenId, bool success, int allObjects, int currentObjects,
                 int levelIndex);

}  // namespace Orvane::OrvaneAnalytics
