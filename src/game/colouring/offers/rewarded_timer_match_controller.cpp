/*
 * Offers pictures from a configured pool that the player does not own yet, one after another, and
 * gives the tapped one for an ad or for free. OfferAsync is the loop that draws, shows and hides
 * them; a tap starts ClaimAsync, which pays, queues a popup and restarts the loop through
 * StartOffers. The two share _matchToShow, the picture now on offer. They run in separate task
 * scopes because a claim ends the offer loop and has to survive that.
 */
#include "game/colouring/offers/rewarded_timer_match_controller.h"

#include "config_game/config_rewarded_chain_catalog.pb.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/spend_earn_details.h"
#include "game/catalogue/matches_provider.h"
#include "game/colouring/offers/core_ad_steps.h"
#include "game/colouring/offers/ui_rewarded_timer_match.h"
#include "game/colouring/offers/widget_assets.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/rewards/reward_requests.h"
#include "game/shared/views/view_manager.h"
#include "pdata/bonus_matches.pb.h"
#include "platform/adapters.h"
#include "platform/random.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr const char* cAdPlacementName = "rewarded_timer_match";
constexpr const char* cBonusCategory = "bonus";

// Each once, and only those that the catalogue has.
std::vector<std::string> UnownedPicturesOf(const std::string& poolName) {
    const auto configs = GameConfigsAccessor::Instance();
    const auto pools = configs->ConfigRewardedChainPools();
    const auto pool =
        std::ranges::find_if(pools, [&](const auto& each) { return each->poolname() == poolName; });
    if (pool == pools.end()) return {};

    std::unordered_set<std::string> excluded;
    for (const auto& owned : DI::Get<IProfilesManager>()->GetBonusMatches())
        excluded.insert(owned.matchtypeid());
    std::vector<std::string> pictures;
    for (const auto& item : (*pool)->matches()) {
        const std::string& id = item.matchtypeid();
        // A successful insert means that the picture is neither owned nor already listed, so one
        // set serves both tests. With a pool of A, A, B and B owned, the result is just A.
        if (configs->FindMatchType(id) && excluded.insert(id).second) pictures.push_back(id);
    }
    return pictures;
}

}  // namespace

RewardedTimerMatchController::RewardedTimerMatchController(ConfigPtr<MSConfigGame::RewardedChainType> config,
                                                           Object& parent)
    : _config(std::move(config)), _parent(parent) {
    // If ads are refused here, no offer is ever started by this controller, as the other call to
    // StartOffers needs a tap on an offer.
    if (CanShowAdCounted(cAdPlacementName)) StartOffers(_config->startdelay());
}

RewardedTimerMatchController::~RewardedTimerMatchController() {
    ReleaseWidget(_rewardedTimerMatch);
}

// Prefers pictures not yet shown this session. When all unowned ones have been shown, the record
// is reset and the draw is made from all of them again: with A and B left and both shown, either
// can come up. An empty result means that the player has everything in the pool.
std::string RewardedTimerMatchController::GetMatchToShow(const std::string& poolName) {
    MatchesProvider& matches = *DI::Get<IAppDataProvider>()->Matches();
    const std::vector<std::string> unowned = UnownedPicturesOf(poolName);
    if (unowned.empty()) return {};

    std::vector<std::string> candidates = unowned;
    std::erase_if(candidates,
                  [&](const auto& id) { return matches.BonusMatchesShowedThisSession().contains(id); });
    if (candidates.empty()) {
        matches.ResetBonusMatchShowedThisSession();
        candidates = unowned;
    }
    const int drawn = Platform::Get<Platform::IRandom>().Range(0, static_cast<int>(candidates.size()));
    matches.AddBonusMatchShowedThisSession(candidates[drawn]);
    return candidates[drawn];
}

void RewardedTimerMatchController::StartOffers(int firstDelay) {
    // Ends the former loop first, so that two never drive the same widget.
    EndOffer();
    _offering.Start(OfferAsync(firstDelay));
}

void RewardedTimerMatchController::EndOffer() {
    _offering.EndAll();
    // The ended loop no longer reaches its own Hide, so the widget is hidden here.
    if (_rewardedTimerMatch) _rewardedTimerMatch->Hide();
}

Task<> RewardedTimerMatchController::OfferAsync(int firstDelay) {
    co_await Delay(Seconds(firstDelay));
    // Draws a new picture on every round, and the loop ends when none is left. The widget is
    // loaded once, on the first round, and released after the last.
    while (!(_matchToShow = GetMatchToShow(_config->matchespoolname())).empty()) {
        if (!_rewardedTimerMatch) {
            _rewardedTimerMatch = co_await LoadWidgetAsync<UIRewardedTimerMatch>(_parent);
            _clicked = _rewardedTimerMatch->OnClick.Subscribe([this] { OnTimerClicked(); });
        }
        _rewardedTimerMatch->Show(_matchToShow, _config->showduration(),
                                  !DI::Get<IProfilesManager>()->GetNoRewardedAds());
        co_await Delay(Seconds(_config->showduration()));
        _rewardedTimerMatch->Hide();
        co_await Delay(Seconds(_config->cooldownbetweenshows()));
    }
    ReleaseWidget(std::exchange(_rewardedTimerMatch, nullptr));
}

void RewardedTimerMatchController::OnTimerClicked() {
    const bool isFree = DI::Get<IProfilesManager>()->GetNoRewardedAds();
    const auto* ads = DI::TryGet<IAdvertisementManager>();
    // Players with rewarded ads switched off get the picture free; for others a tap does nothing
    // until an ad is ready.
    if (isFree || (ads && ads->IsRewardedAdsReady().Value())) _claiming.Start(ClaimAsync(isFree));
}

Task<> RewardedTimerMatchController::ClaimAsync(bool isFree) {
    // Fixes the claimed picture now, since _matchToShow changes with the next offer.
    const auto picture = std::make_shared<ItemMatch>(_matchToShow, cBonusCategory);
    const auto pay = [&](AdDoneCallback done) {
        return PayIfWatched(picture, BASpendEarnDetails::earn_cat_match_in_core_for_ads_chain,
                            std::move(done));
    };
    const auto showAd = [&](AdDoneCallback done) {
        // Takes the offer away before the ad, so that its loop does not go on to another picture
        // meanwhile.
        EndOffer();
        DI::Get<IAdvertisementManager>()->TryShowRewarded(
            cAdPlacementName, CanShowAdCounted, pay(std::move(done)),
            GameConfigsAccessor::Instance()->ConfigRewardedAdsTypes());
    };

    // Calls the payment callback directly, as if an ad had been watched, so free and paid pictures
    // reach the inventory the same way.
    if (isFree) pay([](bool) {})(true);
    if (isFree || co_await ShowBehindBlackoutAsync(showAd, cRewardedBlackoutStay)) {
        // The picture is the player's already: the popup only presents it.
        ViewManager::Instance()->QueueView({.viewName = ViewData::CollectSpecialMatch,
                                            .value = CollectSpecialMatchData{.Matches = {picture}}});
    }
    // Runs after a refused ad too. For a free claim this is also what hides the tapped offer,
    // through EndOffer.
    StartOffers(_config->cooldownbetweenshows());
}

}  // namespace Tindra
