// The moments of the game at which an ad may be shown.
#pragma once

#include <variant>

#include "game/catalogue/view_data/match_view_data.h"

namespace Tindra {

struct MatchStartAdPresenterData {
    MatchViewDataPtr MatchData;
};

struct MatchStopAdPresenterData {
    Orvane::MatchProgressPtr MatchProgress;  // may be null
};

struct HogLoseReviveAdPresenterData {};
struct HogMatchStopAdPresenterData {};
struct HogRewardedHintAdPresenterData {};
struct RewardedHintAdPresenterData {};

using IAdPresenterData =
    std::variant<MatchStartAdPresenterData, MatchStopAdPresenterData, HogLoseReviveAdPresenterData,
                 HogMatchStopAdPresenterData, RewardedHintAdPresenterData, HogRewardedHintAdPresenterData>;

}  // namespace Tindra
