/*
 * Fills a month's row with its name, a count of finished pictures and, once all are finished, an
 * icon. The count is taken afresh from the category at each link, so a reused row shows the state
 * at that moment.
 */
#include "game/library/daily/monthly_block_header.h"

#include <algorithm>

#include "data/localization/localization_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/library/scrollers/daily_block_data.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void MonthlyBlockHeader::LinkWithData(const CellViewDataPtr& data) {
    const auto block = DataAs<DailyBlockData>(data);
    const std::vector<MatchViewDataPtr>& matches = block->Category->Matches();
    const auto painted = std::ranges::count_if(matches, &MatchViewData::IsFinished);
    // `ssize` is signed, like the result of `count_if`. With 12 of 30 painted the numbers take
    // `numberColor`; with 30 of 30 they take `mainColor` and the icon appears.
    const bool isComplete = painted == std::ssize(matches);
    const Color countColor = isComplete ? _refs.mainColor : _refs.numberColor;

    _refs.label.SetText(LocalizationManager::GetMonthName(block->Month / 1));
    _refs.matchCountText.SetColor(_refs.mainColor);
    // The colour tag covers only the numbers; the words before it keep the colour set above.
    _refs.matchCountText.SetText(fmt::format("{0} <color={1}>{2} / {3}</color>",
                                             LocalizationManager::GetText("daily_painted_count"),
                                             countColor.ToHex(), painted, matches.size()));
    _refs.icon.SetActive(isComplete);
}

}  // namespace Tindra
