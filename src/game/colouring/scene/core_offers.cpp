/*
 * Creates the parts that make offers during a visit and holds them through unique pointers, where
 * null means that the part isn't running. StartOffers decides from the configuration on ad breaks,
 * bonus pictures and chests, in that order, since the chests are handed the ad breaks.
 * StartTriggers later links the triggers to the rewarded timer. Clear undoes both steps.
 */
#include "game/colouring/scene/core_offers.h"

#include "config_game/config_chests_for_progress.pb.h"
#include "config_game/config_rewarded_chain_catalog.pb.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/offers/ad_break_controller.h"
#include "game/colouring/offers/rewarded_timer.h"
#include "game/colouring/offers/rewarded_timer_match_controller.h"
#include "game/colouring/progress/progress_chest_controller.h"
#include "game/colouring/scene/core_trigger_controller.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Orvane;

// A missing set and a disabled one both give null, so callers need a single test.
template <class T>
ConfigPtr<T> FindEnabled(const ConfigMap<T>& sets, const std::string& name) {
    const auto found = sets.find(name);
    return found != sets.end() && found->second->isenabled() ? found->second : nullptr;
}

}  // namespace

CoreOffers::CoreOffers(const OfferParts& offers, const ProgressParts& progress,
                       const UIConsumableController& consumables)
    : _offers(offers), _progress(progress), _consumables(consumables) {}

// Defined here because the header only declares the controllers, and deleting them through
// unique_ptr needs the complete types.
CoreOffers::~CoreOffers() = default;

void CoreOffers::StartOffers(const EaselController& easel) {
    // A missing constant counts as 0, so ad breaks stay off unless the value is exactly 1.
    if (GameConfigsAccessor::GetIntConstant("is_inter_ad_break_enabled", 0) == 1) {
        _adBreaks = std::make_unique<AdBreakController>(easel, _offers.adBreakAnchor);
        _adBreaks->Start();
    }
    if (const auto config = FindEnabled(GameConfigsAccessor::Instance()->ConfigRewardedChainTypes(),
                                        "rewarded_chain_set_default")) {
        _bonusPictures =
            std::make_unique<RewardedTimerMatchController>(config, _offers.rewardedTimerMatchAnchor);
        Keep(CoreController::OnWinStateRequest().Subscribe(
            [this](EaselController&) { _bonusPictures.reset(); }));
    }
    CreateProgressChestController(easel);
}

void CoreOffers::CreateProgressChestController(const EaselController& easel) {
    const auto config = FindEnabled(GameConfigsAccessor::Instance()->ConfigChestsForProgressTypes(),
                                    "chests_for_progress_set_default");
    // One entry with this match's id is enough to leave the picture without chests.
    if (!config || std::ranges::count(config->matcheswithoutchests(), easel.MatchProgress()->matchid()) > 0)
        return;
    // The ad breaks are passed as a plain pointer, which is null when they are switched off.
    _chests = std::make_unique<ProgressChestController>(ProgressChestController::Refs{
        _progress.bar, _adBreaks.get(), _progress.chestParent, _progress.tooltipParent});
    _chests->Init(*config, easel);
}

void CoreOffers::StartTriggers(const EaselController& easel) {
    RewardedTimer& timer = _offers.rewardedTimer;
    _triggers =
        std::make_unique<CoreTriggerController>(CoreTriggerController::Sources{easel, _consumables, timer});
    Keep(_triggers->OnTriggered.Subscribe([&timer] { timer.TryActivate(); }));
}

bool CoreOffers::IsAdBreakOnScreen() const {
    return _adBreaks && _adBreaks->CountdownIsOnScreen();
}

void CoreOffers::EndAdBreaks() {
    if (_adBreaks) _adBreaks->Clear();
}

void CoreOffers::Clear() {
    // Runs against the order of creation: the chests were given a pointer to the ad breaks and so
    // have to go before them.
    _triggers.reset();
    _chests.reset();
    _bonusPictures.reset();
    _adBreaks.reset();
}

}  // namespace Tindra
