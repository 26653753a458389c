// How much of a pack is finished.
#pragma once

#include "game/catalogue/view_data/pack_data.h"

namespace Tindra {

struct PackProgress {
    explicit PackProgress(const PackData& pack)
        : finished(pack.GetFinishedMatchesCount()), total(static_cast<int>(pack.Matches.size())) {}

    float Share() const { return total == 0 ? 0 : static_cast<float>(finished) / static_cast<float>(total); }

    int finished;
    int total;
};

}  // namespace Tindra
