/*
 * Picks the fragments for one wand in three steps: line up the unpainted ones colour by colour,
 * shuffle them if configured, then cut the list to the batch size. The size depends on the whole
 * picture, not on what is left.
 */
#include "game/colouring/consumables/wand_batch.h"

#include "data/configs/game_configs_accessor.h"
#include "game/colouring/core/color_groups.h"
#include "platform/adapters.h"
#include "platform/random.h"

namespace Tindra {
namespace {

using Orvane::GameConfigsAccessor;

std::size_t BatchSize(const ColorGroups& groups) {
    int total = 0;
    for (const ColorGroup& group : groups.Get()) total += group.FragmentsTotal();
    const int percent =
        std::clamp(GameConfigsAccessor::GetIntConstant("cons_wand_percent_to_color", 15), 0, 100);
    // With the default settings, 210 fragments give 31.5, rounded up to 32; 50 give 8, raised to
    // 15; 1000 are cut to 50. The maximum is applied last, so it wins over the base amount.
    int size = static_cast<int>(std::ceil(static_cast<float>(percent) / 100 * static_cast<float>(total)));
    size = std::max(size, GameConfigsAccessor::GetIntConstant("cons_wand_base_amount", 15));
    size = std::min(size, GameConfigsAccessor::GetIntConstant("cons_wand_max_wands_count", 50));
    return std::max(size, 0);
}

}  // namespace

std::vector<const FragmentData*> ChooseWandBatch(const ColorGroups& groups, int selectedColorIndex) {
    std::vector<const FragmentData*> batch;
    const auto append = [&](int colorIndex) {
        const auto fragments = groups[colorIndex].FragmentsNotPainted();
        batch.insert(batch.end(), fragments.begin(), fragments.end());
    };
    const bool startsFromSelected =
        GameConfigsAccessor::GetIntConstant("cons_wand_start_from_selected", 1) >= 1;
    const int first = startsFromSelected ? std::max(selectedColorIndex, 0) : 0;
    // With five colours and the third selected, the order is 2, 3, 4, 1, 0.
    for (int index = first; index < std::ssize(groups.Get()); ++index) append(index);
    for (int index = first - 1; index >= 0; --index) append(index);

    if (GameConfigsAccessor::GetIntConstant("cons_wand_shuffle_colors", 0) > 0) {
        // Shuffled before the cut, so the batch is drawn from all colours, not just the first in
        // line.
        Platform::Get<Platform::IRandom>().Shuffle(batch);
    }
    // Limited by the list's own length, as growing it would add null pointers.
    batch.resize(std::min(batch.size(), BatchSize(groups)));
    return batch;
}

}  // namespace Tindra
