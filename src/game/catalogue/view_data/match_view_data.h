// One picture as every screen sees it. All lists share one of these for each picture.
#pragma once

#include <chrono>

#include "data/profiles/records/profile_types.h"
#include "game/catalogue/records/match_data.h"
#include "game/catalogue/view_data/painting_mode.h"

namespace Tindra {

// The tables that view data is made from. Filtering them walks the whole catalogue, so read them once for a
// batch.
struct MatchInfoMaps {
    static MatchInfoMaps Read();

    Orvane::ConfigMap<MSConfigGame::MatchTypeExtraSet> extras;
    Orvane::ConfigMap<MSConfigGame::MatchTypeMysteryInfoSet> mysteryInfo;
    Orvane::ConfigMap<MSConfigGame::MatchTypePaidInfoSet> paidInfo;
};

class MatchViewData final {
public:
    // Null when the table gives none.
    using RewardPtr = Orvane::ConfigPtr<MSConfigGame::Reward>;

    static constexpr float DefaultAspect = 170.0f / 240;

    explicit MatchViewData(std::string id) : _matchTypeID(std::move(id)) {}

    // Leaves the progress and the daily marks alone.
    void SyncWithValuesFromMatchData(const MatchData& matchData, const MatchInfoMaps& info);

    const std::string& MatchTypeID() const { return _matchTypeID; }
    std::uint32_t Order() const { return _order; }
    int Difficulty() const { return _difficulty; }
    std::int64_t UpdatedAt() const { return _updatedAt; }
    bool IsSquare() const;

    bool IsNew() const { return _isNew; }
    void MarkAsNewAndHide() { _isNew = true; }

    // A mystery lasts until the first stroke.
    bool IsMystery() const { return _isMystery && !HasProgress(); }
    void SetMystery(bool isMystery) { _isMystery = isMystery; }

    // Null detaches the record.
    void UpdateProgressData(Orvane::MatchProgressPtr progress) { _matchProgress = std::move(progress); }
    bool HasProgress() const { return _matchProgress != nullptr; }
    bool IsFinished() const;
    // From 0 to 1.
    float CalcProgress() const;
    float GetProgress() const { return CalcProgress(); }

    void SetDailyMarker(std::chrono::year_month_day date);
    void SetThisDayDailyMatchMarker() { IsMarkedAsThisDayDaily = true; }
    void SetDailyRewards(RewardPtr baseReward, RewardPtr adsReward);
    void ClearDailyMarks();
    // This is today's picture, and today's reward is still to be given.
    bool HasDailyCompletionRewards() const { return IsDailyRewardGotten(); }

    std::string DebugString;
    float Aspect = DefaultAspect;  // width over height
    float PreviewAspect = 1;
    Tindra::PaintingMode PaintingMode = Tindra::PaintingMode::Knockout;
    bool IsAdsRequiredToStart = false;
    bool IsInFeaturedBlock = false;
    bool IsPremium = false;

    std::chrono::year_month_day DateAsDaily{};
    bool IsMarkedAsDaily = false;
    bool IsMarkedAsThisDayDaily = false;
    RewardPtr BaseDailyReward;
    RewardPtr AdsDailyReward;

    RewardPtr BaseMysteryReward;
    RewardPtr AdsMysteryReward;

private:
    // Whether finishing the picture now gets the daily reward.
    bool IsDailyRewardGotten() const;

    std::string _matchTypeID;
    std::uint32_t _order = 0;
    bool _isNew = false;
    int _difficulty = 0;
    std::int64_t _updatedAt = 0;
    bool _isMystery = false;
    Orvane::MatchProgressPtr _matchProgress;
};

using MatchViewDataPtr = std::shared_ptr<MatchViewData>;

// A friend who has painted a picture.
struct FriendMatchProgressData {
    std::string UserID;
    std::string DisplayName;
    std::string AvatarURL;
};

}  // namespace Tindra
