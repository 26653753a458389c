/*
 * Translates a type-erased window request into a placement, a base reward and an ads reward, then
 * pays out at most once. The constructor hands the request to the matching Read, and Claim later
 * picks the payout by the placement which that Read stored. An empty placement means that nothing
 * is offered. Claim reaches the inventory, profiles and views through their locators, so it needs
 * nothing from the window.
 */
#include "game/shared/rewards/reward_offer.h"

#include "data/profiles/profiles_manager.h"
#include "frame/locator/di.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "frame/time/time_data.h"
#include "game/catalogue/matches_provider.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/views/view_manager.h"
#include "pdata/match_info.pb.h"
#include "protocol/message.h"

namespace Tindra {
namespace {

using namespace Orvane;

MatchViewDataPtr FindPicture(const std::string& matchTypeID) {
    const auto* provider = DI::Get<IAppDataProvider>();
    return provider && provider->Matches() ? provider->Matches()->GetMatchViewDataForKey(matchTypeID)
                                           : nullptr;
}

// The catalogue may have no reward of this kind for a picture. An empty message then stands in, so
// the rest of the class needs no null checks.
MSConfigGame::Reward OrEmpty(const ConfigPtr<MSConfigGame::Reward>& reward) {
    return reward ? *reward : MSConfigGame::Reward();
}

}  // namespace

template <class... Kinds>
void RewardOffer::ReadAnyOf(const std::any& request) {
    ((request.type() == typeid(Kinds) ? Read(std::any_cast<const Kinds&>(request)) : void()), ...);
}

// The type comparison is exact, so a request must hold one of these types itself. A pack, for
// instance, must come as a PackDataPtr, not as the data it points to. At most one Read runs.
RewardOffer::RewardOffer(const std::any& request) {
    ReadAnyOf<DailyMatchData, MysteryMatchData, TutorialData, SignalChestData, PackDataPtr, SimpleRewardData,
              ProgressChestRewardData, CritterHuntLevelsRewardData>(request);
}

void RewardOffer::Read(const DailyMatchData& request) {
    const auto picture = FindPicture(request.MatchTypeID);
    // Leaving before the placement is set is what makes this offer empty, and Claim then grants
    // nothing.
    if (!picture) return;
    OfferDouble(cPlacementNameDaily, OrEmpty(picture->BaseDailyReward), OrEmpty(picture->AdsDailyReward));
}

void RewardOffer::Read(const MysteryMatchData& request) {
    const auto picture = FindPicture(request.MatchTypeID);
    if (!picture) return;
    OfferDouble(cPlacementNameMystery, OrEmpty(picture->BaseMysteryReward),
                OrEmpty(picture->AdsMysteryReward));
    // Kept because Claim needs the picture's id and its progress object to record the reward.
    _mystery = request;
}

void RewardOffer::Read(const TutorialData&) {
    OfferDouble(cPlacementNameTutorial, ProfilesManager::MakeRewardFromConstants("tutorial_reward"),
                ProfilesManager::MakeRewardFromConstants("ads_tutorial_reward"));
}

void RewardOffer::Read(const SignalChestData& request) {
    if (!request.ChestItem) return;
    _placement = cPlacementNameCommonReward;
    _itemChest = request.ChestItem;
    // These tokens only describe the content. Claim opens the chest itself and does not grant this
    // reward.
    for (const auto& item : _itemChest->Items()) *_baseReward.add_tokens() = item->TokenRewardEntry();
}

void RewardOffer::Read(const PackDataPtr& request) {
    if (!request) return;
    _placement = cPlacementNamePack;
    _packData = request;
    _baseReward = OrEmpty(request->Reward);
}

void RewardOffer::Read(const SimpleRewardData& request) {
    // The same placement as for a chest. Claim tells the two apart by whether _itemChest is set.
    _placement = cPlacementNameCommonReward;
    _baseReward = request.Reward;
}

void RewardOffer::Read(const ProgressChestRewardData& request) {
    // Both rewards are equal, but Claim pays this placement only with an ad. Without one, nothing
    // is granted.
    OfferDouble(cPlacementNameProgressChest, request.Reward, request.Reward);
    _texts = {"progress_chest_header", "rewards_section_progress_chest", "progress_chest_receive",
              "progress_chest_continue"};
}

void RewardOffer::Read(const CritterHuntLevelsRewardData& request) {
    _placement = cPlacementNameCritterHuntLevels;
    // Both rewards are filled for display, yet _canDouble stays false and Claim has no branch that
    // grants them.
    _baseReward = _adsReward = request.BaseReward;
    _texts = {"hog_chest_header", "hog_chest_rewards_section", "hog_chest_button_doubled",
              "hog_chest_button_directly"};
}

// The only place that sets _canDouble, so just the daily, mystery, tutorial and progress chest
// offers can be doubled.
void RewardOffer::OfferDouble(const char* placement, MSConfigGame::Reward baseReward,
                              MSConfigGame::Reward adsReward) {
    _placement = placement;
    _baseReward = std::move(baseReward);
    _adsReward = std::move(adsReward);
    _canDouble = true;
}

void RewardOffer::Claim(bool isAds) {
    // The flag is set before anything is granted, so a second Claim, or one after Decline, returns
    // here.
    if (std::exchange(_isSettled, true) || _placement.empty()) return;
    // May be null. The reward is still granted then, but the profile marks and the final save are
    // skipped.
    auto* profiles = DI::TryGet<IProfilesManager>();

    if (_placement == cPlacementNameTutorial) {
        Grant("chest_tutorial_match", isAds);
        if (profiles) profiles->ApplyTutorialReward();
    } else if (_placement == cPlacementNamePack) {
        Grant("chest_pack_reward", isAds);
        // The pack pointer cannot be null here, because Read sets this placement only after
        // checking it.
        if (profiles) profiles->SetRewardClaimedForPack(_packData->PackId, true);
    } else if (_placement == cPlacementNameDaily) {
        Grant("chest_daily_match", isAds);
        // Stores a day number taken from server time, not from the device's clock.
        AppStorage::Add(PlayerPrefsKeys::KeyDailyMatchWinDate,
                        static_cast<int>(TimeData::ServerUnixTimeNowDays()));
    } else if (_placement == cPlacementNameMystery) {
        Grant("chest_mystery_match", isAds);
        // The reward that was really paid, base or ads, is recorded in the profile, and also in
        // the match progress if the request carried one.
        if (profiles) profiles->SetMatchReward(_mystery.MatchTypeID, Reward(isAds));
        if (_mystery.MatchProgress) _mystery.MatchProgress->set_reward(MessageToBytes(Reward(isAds)));
    } else if (_placement == cPlacementNameProgressChest) {
        if (isAds) PlayerInventory::Instance()->HandleReward("chest_progress", _adsReward, true);
    } else if (_placement == cPlacementNameCommonReward) {
        _itemChest ? OpenChest() : Grant("chest_common_reward", isAds);
    }
    // A reward of the hidden pets was paid as its window was queued.

    // The grant was saved before its mark was made. Without this, a killed game would offer it again.
    if (profiles) PlayerInventory::Instance()->Start(profiles->SaveAsync({}));
}

// The inventory is told the source by name: "chest_daily_match" becomes
// "chest_daily_match_with_ads" when an ad was watched.
void RewardOffer::Grant(const std::string& chestName, bool isAds) const {
    PlayerInventory::Instance()->HandleReward(isAds ? chestName + "_with_ads" : chestName, Reward(isAds),
                                              true);
}

void RewardOffer::OpenChest() const {
    // The pictures are gathered and their window is stacked before the chest is opened. Without a
    // view manager, or without pictures, the window is skipped and the chest still opens.
    auto pictures = ItemsOfKind<ItemMatch>(_itemChest->Items());
    if (auto* views = ViewManager::Instance(); views && !pictures.empty()) {
        views->StackView({.viewName = ViewData::CollectSpecialMatch,
                          .value = CollectSpecialMatchData{std::move(pictures)}});
    }
    _itemChest->Open(*PlayerInventory::Instance());
}

}  // namespace Tindra
