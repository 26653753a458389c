// Tells analytics how a picture is coming along: at its first stroke, its first colours and every tenth of
// it.
#pragma once

#include "data/profiles/records/profile_types.h"

namespace Tindra {

class LevelProgressReporter final {
public:
    void OnPainted(const MSPData::MatchProgress& progress, bool isGroupDone);

private:
    double _thresholdPercents = 0;
    int _coloredGroupsCount = 0;
};

}  // namespace Tindra
