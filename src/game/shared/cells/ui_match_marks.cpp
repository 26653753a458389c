/*
 * Decides from a picture's state which marks its cell shows. SyncMarksWithProgress refreshes the
 * progress badge, the corner marks and the mystery reward in one pass, while the daily date is
 * handled apart by ShowCalendar. The calendar handle is the only thing remembered between calls.
 */
#include "game/shared/cells/ui_match_marks.h"

#include <cmath>

#include <fmt/format.h>

#include "config_game/config_reward.pb.h"
#include "engine/ui/icon.h"
#include "engine/ui/text.h"
#include "game/catalogue/view_data/match_view_data.h"
#include "game/shared/cells/meta_pool_factory.h"
#include "game/shared/cells/ui_calendar.h"
#include "game/shared/consumables/token_looks.h"
#include "game/shared/inventory/token_ids.h"

namespace Tindra {

using namespace Engine;

void UIMatchMarks::SyncMarksWithProgress(const MatchViewData& match) {
    UpdateProgressLabels(match);
    // Today's daily picture counts as fresh even if it is not new, while a daily of another day
    // never does.
    const bool isFresh = match.IsMarkedAsThisDayDaily || (match.IsNew() && !match.IsMarkedAsDaily);
    _refs.cornerNew.SetActive(isFresh && !match.HasProgress());
    _refs.featuredCorner.SetActive(match.IsInFeaturedBlock && !match.IsFinished());
    _refs.finishedMark.SetActive(match.IsFinished());
    UpdateMysteryRewards(match);
}

void UIMatchMarks::ShowCalendar(const MatchViewData* match) {
    const bool isShown = match && match->IsMarkedAsDaily;
    if (isShown && _calendar) {
        _calendar->SetDate(match->DateAsDaily);
    } else if (isShown) {
        _calendar = MetaPoolFactory::SpawnCalendarLight(_refs.floatingCalendar, match->DateAsDaily);
        _refs.progressRoot.SetActive(false);
    }
    // The calendar is spawned only when first needed, then hidden and reused, so a cell that never
    // showed a date has nothing to hide.
    if (_calendar) _calendar->GetObject().SetActive(isShown);
}

void UIMatchMarks::UpdateProgressLabels(const MatchViewData& match) const {
    const float progress = match.GetProgress();
    const bool isShown = progress > 0 && !match.IsFinished();
    _refs.progressRoot.SetActive(isShown);
    if (!isShown) return;
    // Halves round to the even number by default, so 0.125 gives 12%. A progress of 0.004 shows as
    // 0%, and 0.996 as 100% though the picture is unfinished.
    _refs.progressLabel.SetText(fmt::format("{}%", static_cast<int>(std::nearbyint(progress * 100))));
    // With heights of -22 and 0, a progress of 0.5 puts the level at -11. The clamp stops it at
    // the upper height.
    _refs.progressIndicator.SetAnchoredPosition(
        {_refs.progressIndicator.AnchoredPosition().x,
         Lerp(_refs.minProgressIndicatorY, _refs.maxProgressIndicatorY, Clamp01(progress))});
}

void UIMatchMarks::UpdateMysteryRewards(const MatchViewData& match) const {
    const MSConfigGame::TokenRewardEntry* shown = nullptr;
    if (match.IsMystery() && match.BaseMysteryReward) {
        // There is room for one reward: wands and hints qualify, the last such entry wins, and
        // without one the mark is hidden.
        for (const auto& entry : match.BaseMysteryReward->tokens()) {
            if (entry.tokentypeid() == TokenIds::cWand || entry.tokentypeid() == TokenIds::cHint)
                shown = &entry;
        }
    }
    _refs.mysteryRewardsRoot.SetActive(shown != nullptr);
    if (!shown) return;
    const TokenLook& look = shown->tokentypeid() == TokenIds::cWand ? TokenLooks::cWand : TokenLooks::cHint;
    _refs.mysteryRewardsIcon.SetIcon(look.icon);
    _refs.mysteryRewardsIcon.SetColor(look.color);
    _refs.mysteryRewardsCount.SetText(fmt::format("x{}", shown->count()));
}

}  // namespace Tindra
