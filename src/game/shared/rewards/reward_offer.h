// What one showing of the rewards window offers, and how that is granted.
#pragma once

#include <any>
#include <string>

#include "game/catalogue/view_data/pack_data.h"
#include "game/shared/rewards/reward_requests.h"

namespace Tindra {

// Apart from the window, so that a watched ad is paid for even if the scene has gone meanwhile.
class RewardOffer final {
public:
    static constexpr const char* cPlacementNameDaily = "rewarded_daily";
    static constexpr const char* cPlacementNameTutorial = "rewarded_tutorial";
    static constexpr const char* cPlacementNameMystery = "rewarded_mystery";
    static constexpr const char* cPlacementNameCommonReward = "rewarded_common_reward";
    static constexpr const char* cPlacementNamePack = "rewarded_pack";
    static constexpr const char* cPlacementNameProgressChest = "rewarded_progress";
    static constexpr const char* cPlacementNameCritterHuntLevels = "critter_hunt_levels";

    struct TextKeys {
        const char* header = "rewards_header";
        const char* note = "rewards_section_subheader";
        const char* doubled = "rewards_button_doubled";
        const char* directly = "rewards_button_directly";
    };

    // A request of an unknown kind, or for an unknown picture, offers nothing.
    explicit RewardOffer(const std::any& request);

    // It selects the granting rule, and is also the ad's placement.
    const std::string& Placement() const { return _placement; }
    const TextKeys& Texts() const { return _texts; }
    const MSConfigGame::Reward& Reward(bool isAds) const { return isAds ? _adsReward : _baseReward; }
    bool CanDouble() const { return _canDouble; }
    // The player can come back for it.
    bool CanWait() const { return _itemChest || _packData; }
    // The progress chest opens only for an ad.
    bool GrantsDirectly() const { return _placement != cPlacementNameProgressChest; }

    bool IsSettled() const { return _isSettled; }
    // Only the first of these two calls counts.
    void Claim(bool isAds);
    void Decline() { _isSettled = true; }

private:
    template <class... Kinds>
    void ReadAnyOf(const std::any& request);
    void Read(const DailyMatchData& request);
    void Read(const MysteryMatchData& request);
    void Read(const TutorialData& request);
    void Read(const SignalChestData& request);
    void Read(const PackDataPtr& request);
    void Read(const SimpleRewardData& request);
    void Read(const ProgressChestRewardData& request);
    void Read(const CritterHuntLevelsRewardData& request);
    void OfferDouble(const char* placement, MSConfigGame::Reward baseReward, MSConfigGame::Reward adsReward);

    void Grant(const std::string& chestName, bool isAds) const;
    void OpenChest() const;

    std::string _placement;
    TextKeys _texts;
    MSConfigGame::Reward _baseReward;
    MSConfigGame::Reward _adsReward;
    bool _canDouble = false;
    bool _isSettled = false;

    ItemChestPtr _itemChest;
    PackDataPtr _packData;
    MysteryMatchData _mystery;
};

}  // namespace Tindra
