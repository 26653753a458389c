/*
 * Maps each moment's data to a presenter that decides whether the moment gets an ad, and under
 * which placement. A visitor over the variant builds the presenter and hands it the match data
 * where the choice depends on it. The base class calls `ChoosePlacement` later, when the ad is to
 * be shown. Revive and hint moments choose without conditions, while the others first look at the
 * player and the match.
 */
#include "game/shared/ad_display/ad_presenter_factory.h"

#include "config_game/config_ads_types.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Orvane;
using enum AdPlacement::Kind;
using Choice = std::optional<AdPlacement>;

// Whoever offers a rewarded ad looks at the player's right to skip it.
class HogLoseReviveAdPresenter final : public AdPresenter {
    Choice ChoosePlacement(IProfilesManager&) const override { return {{"rewarded_revive_hog", Rewarded}}; }
};

class HogRewardedHintAdPresenter final : public AdPresenter {
    Choice ChoosePlacement(IProfilesManager&) const override { return {{"rewarded_hint_hog", Rewarded}}; }
};

class RewardedHintAdPresenter final : public AdPresenter {
    Choice ChoosePlacement(IProfilesManager&) const override { return {{"rewarded_hint", Rewarded}}; }
};

class HogMatchStopAdPresenter final : public AdPresenter {
    Choice ChoosePlacement(IProfilesManager& profiles) const override {
        if (profiles.GetNoInterAds()) return std::nullopt;
        return {{"interstitial_stop_match_hog", Interstitial}};
    }
};

class MatchStopAdPresenter final : public AdPresenter {
public:
    explicit MatchStopAdPresenter(MatchStopAdPresenterData data) : _data(std::move(data)) {}

private:
    Choice ChoosePlacement(IProfilesManager& profiles) const override {
        // The null test comes first, because the last test reads the progress. Leaving an
        // unfinished match brings no ad.
        if (!_data.MatchProgress || profiles.GetNoInterAds() || !_data.MatchProgress->isfinished())
            return std::nullopt;
        return {{"interstitial_stop_match", Interstitial}};
    }

    MatchStopAdPresenterData _data;
};

// Prefers the rewarded ad, then the mystery interstitial, then the plain one. The entry
// `rewarded_start_match` also decides for `rewarded_mystery_start_match`, whose own entry is not
// looked at.
AdPlacement StartPlacement(bool isMystery) {
    const auto placements = GameConfigsAccessor::Instance()->ConfigAdsTypes();
    const auto isEnabled = [&](const char* name) {
        // A name without an entry counts as disabled, and `at` is reached only for names that have
        // one.
        return placements.contains(name) && placements.at(name)->isenabled();
    };
    if (isEnabled("rewarded_start_match"))
        return {isMystery ? "rewarded_mystery_start_match" : "rewarded_start_match", Rewarded};
    // The rewarded entry must be absent, not just disabled. If it is there but disabled, a mystery
    // picture falls through to `interstitial_start_match`, even with `inter_mystery_start_match`
    // enabled.
    if (isMystery && !placements.contains("rewarded_start_match") && isEnabled("inter_mystery_start_match")) {
        return {"inter_mystery_start_match", Interstitial};
    }
    return {"interstitial_start_match", Interstitial};
}

class MatchStartAdPresenter final : public AdPresenter {
public:
    explicit MatchStartAdPresenter(MatchStartAdPresenterData data) : _data(std::move(data)) {}

private:
    Choice ChoosePlacement(IProfilesManager& profiles) const override {
        const MatchViewData& match = *_data.MatchData;
        // Only a constant of 0 frees the daily picture from the ad. With 1 it goes through the
        // same tests as other pictures.
        const bool isFreeDaily =
            match.IsMarkedAsThisDayDaily &&
            GameConfigsAccessor::GetIntConstant("ads_interstitial_start_inter_for_daily_enabled", 1) == 0;
        // This comes before the kind is chosen, so `GetNoInterAds` rules out the rewarded start
        // ads as well.
        if (isFreeDaily || !match.IsAdsRequiredToStart || profiles.GetNoInterAds()) return std::nullopt;
        if (profiles.IsMatchFinished(match.MatchTypeID(), match.UpdatedAt())) return std::nullopt;
        return StartPlacement(match.IsMystery());
    }

    MatchStartAdPresenterData _data;
};

// Has an overload for each alternative of the variant. A moment added there without one here stops
// `std::visit` from compiling.
struct PresenterFor {
    using Result = std::unique_ptr<AdPresenter>;

    Result operator()(const MatchStartAdPresenterData& data) {
        return std::make_unique<MatchStartAdPresenter>(data);
    }
    Result operator()(const MatchStopAdPresenterData& data) {
        return std::make_unique<MatchStopAdPresenter>(data);
    }
    Result operator()(HogLoseReviveAdPresenterData) { return std::make_unique<HogLoseReviveAdPresenter>(); }
    Result operator()(HogMatchStopAdPresenterData) { return std::make_unique<HogMatchStopAdPresenter>(); }
    Result operator()(RewardedHintAdPresenterData) { return std::make_unique<RewardedHintAdPresenter>(); }
    Result operator()(HogRewardedHintAdPresenterData) {
        return std::make_unique<HogRewardedHintAdPresenter>();
    }
};

}  // namespace

std::unique_ptr<AdPresenter> AdPresenterFactory::CreateAdPresenter(const IAdPresenterData& data) {
    return std::visit(PresenterFor{}, data);
}

}  // namespace Tindra
