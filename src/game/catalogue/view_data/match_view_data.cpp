/*
 * Combines what the catalogue, the parser's MatchData and the mystery and paid tables say about a
 * picture with the player's progress and the daily marks. SyncWithValuesFromMatchData can run
 * again at any time on the shared object, as it refreshes the first group and leaves progress and
 * daily marks to their own setters. The queries then work from this state, except the daily reward
 * check, which also reads the app's storage and the server's day.
 */
#include "game/catalogue/view_data/match_view_data.h"

#include "config_game/config_matches_catalog.pb.h"
#include "config_game/config_matches_mystery.pb.h"
#include "config_game/config_matches_paid_info.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/rules/match_utils.h"
#include "engine/core/ascii.h"
#include "frame/storage/app_storage.h"
#include "frame/time/time_data.h"
#include "frame/utils/standard_containers_extension.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Orvane;
using StandardContainersExtension::TryFind;

constexpr float cSquareTolerance = 1e-6f;

// For a picture whose sizes the catalogue does not give.
constexpr float cUnstatedAspect = 1664.0f / 2912;
constexpr float cSquarePreviewAspect = 170.0f / 160;
constexpr float cTallPreviewAspect = 170.0f / 240;

// An empty result compares as not greater than zero, so text that is no number, zero and negative
// sides all end as empty.
std::optional<float> ParseSide(std::string_view text) {
    const auto side = Engine::Ascii::ToNumber<float>(Engine::Ascii::Trim(text));
    return side > 0.0f ? side : std::nullopt;
}

// From "1664x2912".
std::optional<float> ParseAspect(std::string_view dimensions) {
    const std::size_t cross = dimensions.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(dimensions.substr(0, cross));
    const auto height = ParseSide(dimensions.substr(cross + 1));
    // Two valid sides can still overflow or underflow when divided, so the quotient is checked as
    // well. "1664x2912" gives about 0.571.
    if (!width || !height || !std::isnormal(*width / *height)) return std::nullopt;
    return *width / *height;
}

// True when the lowest bit is set: 5 gives true, 4 gives false.
bool HasBitZero(std::int64_t bits) {
    return (bits & 1) != 0;
}

}  // namespace

MatchInfoMaps MatchInfoMaps::Read() {
    const auto configs = GameConfigsAccessor::Instance();
    return {configs->MatchesTypesExtras(), configs->MatchesTypesMysteryInfo(),
            configs->MatchesTypesPaidInfo()};
}

void MatchViewData::SyncWithValuesFromMatchData(const MatchData& matchData, const MatchInfoMaps& info) {
    // For an id outside the catalogue, the debug text and both aspects keep their earlier values.
    if (const auto matchType = GameConfigsAccessor::Instance()->FindMatchType(_matchTypeID)) {
        DebugString = std::to_string(matchType->contentid());
        Aspect = ParseAspect(matchType->dimensions()).value_or(cUnstatedAspect);
        // The fallback asks IsSquare, so Aspect has to be set first. A 2048x2048 picture without
        // preview sizes gets 170/160, a taller one 170/240.
        PreviewAspect = ParseAspect(matchType->reviewdimensions())
                            .value_or(IsSquare() ? cSquarePreviewAspect : cTallPreviewAspect);
    }

    _updatedAt = matchData.UpdatedAt;
    _order = matchData.Order;
    _isNew = matchData.IsNew;
    _difficulty = matchData.Difficulty;
    IsInFeaturedBlock = matchData.IsInFeatureBlock;
    IsPremium = matchData.IsPremium;
    // Before the double colon only types and namespaces are looked up, so the name means the enum
    // there, although a member shares it.
    PaintingMode = matchData.PaintingMode != 0 ? PaintingMode::ColorFill : PaintingMode::Knockout;

    // Without an entry, the mystery flag and its rewards stay as they were, including a flag set
    // through SetMystery.
    if (const auto mystery = TryFind(info.mysteryInfo, _matchTypeID)) {
        _isMystery = HasBitZero(mystery->mysteryinfo());
        BaseMysteryReward = ShareRecordIf(mystery->has_reward(), mystery, mystery->reward());
        AdsMysteryReward = ShareRecordIf(mystery->has_adsreward(), mystery, mystery->adsreward());
    }
    const auto paid = TryFind(info.paidInfo, _matchTypeID);
    // Ads are the default: only an entry with its lowest bit set lifts them, so 2 still requires
    // an ad and 3 does not.
    IsAdsRequiredToStart = !paid || !HasBitZero(paid->adsinfo());
}

bool MatchViewData::IsSquare() const {
    // The margin absorbs float rounding and grows with aspects above 1.
    return std::abs(Aspect - 1) < cSquareTolerance * std::max(1.0f, Aspect);
}

bool MatchViewData::IsFinished() const {
    return _matchProgress && MatchUtilsImpl::IsPaintedInFull(*_matchProgress);
}

float MatchViewData::CalcProgress() const {
    // Comes first, so that a finished picture reads as exactly 1 whatever its region counts say.
    if (IsFinished()) return 1;
    if (!_matchProgress || _matchProgress->allregionscount() == 0) return 0;
    // 30 coloured regions of 120 give 0.25. The cap holds the value at 1 if the record lists more
    // regions than the total.
    return std::min(1.0f, static_cast<float>(_matchProgress->coloredregions_size()) /
                              static_cast<float>(_matchProgress->allregionscount()));
}

void MatchViewData::SetDailyMarker(std::chrono::year_month_day date) {
    DateAsDaily = date;
    IsMarkedAsDaily = true;
}

void MatchViewData::SetDailyRewards(RewardPtr baseReward, RewardPtr adsReward) {
    BaseDailyReward = std::move(baseReward);
    AdsDailyReward = std::move(adsReward);
}

// Undoes all three daily setters together, so a picture that stops being a daily one keeps no
// stale reward. Mystery rewards stay.
void MatchViewData::ClearDailyMarks() {
    DateAsDaily = {};
    IsMarkedAsDaily = false;
    IsMarkedAsThisDayDaily = false;
    SetDailyRewards(nullptr, nullptr);
}

// True while today's reward is still open: the last rewarded day differs from the server's current
// day. With 19,999 stored on day 20,000 it is true, and it turns false once 20,000 is stored.
bool MatchViewData::IsDailyRewardGotten() const {
    if (!IsMarkedAsThisDayDaily) return false;
    const int lastRewardedDay = AppStorage::Get(PlayerPrefsKeys::KeyDailyMatchWinDate, 0);
    return std::cmp_not_equal(lastRewardedDay, TimeData::ServerUnixTimeNowDays());
}

}  // namespace Tindra
