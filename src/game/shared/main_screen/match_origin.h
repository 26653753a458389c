// Where the player found a picture, as analytics and the colouring scene are told.
#pragma once

#include <string>

namespace Orvane::OrvaneAnalytics {
struct LevelInfo;
}

namespace Tindra {

class MatchViewData;

enum class UIMatchContext { Regular, Recommended, Daily, DailyNews, DailyNotifier, Pack, Profile };

std::string GetMatchPlacement(UIMatchContext context);

struct MatchOrigin {
    bool IsFromPack() const { return placement == GetMatchPlacement(UIMatchContext::Pack); }

    std::string placement;
    // The cell's column and row.
    int posX = 0;
    int posY = 0;
    std::string screenId;
    std::string tabId;
};

// What the click and the start of a picture both report.
Orvane::OrvaneAnalytics::LevelInfo DescribeLevel(const MatchViewData& match, const MatchOrigin& origin);

}  // namespace Tindra
