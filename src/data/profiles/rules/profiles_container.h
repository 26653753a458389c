// The player's three profiles in memory, and the rules that change them.
#pragma once

#include <array>
#include <optional>

#include "data/profiles/records/profile_data.h"
#include "data/profiles/rules/account_utils.h"
#include "data/profiles/rules/ads_utils.h"
#include "data/profiles/rules/bonus_matches_utils.h"
#include "data/profiles/rules/campaign_utils.h"
#include "data/profiles/rules/common_utils.h"
#include "data/profiles/rules/invoices_utils.h"
#include "data/profiles/rules/match_utils.h"
#include "data/profiles/rules/pack_utils.h"
#include "data/profiles/rules/token_utils.h"
#include "data/profiles/rules/tutorial_utils.h"

namespace Orvane {

// Nobody reports a change: a profile has changed when its content hash differs from that of its last save.
class ProfilesContainer final {
public:
    enum ProfileIdx { SharedProfileIdx, GameBaseProfileIdx, WalletProfileIdx };

    // For how many seconds a finished picture keeps the order in which it was painted.
    static constexpr std::uint32_t StoreFullProgressPeriod = 7 * 24 * 60 * 60;

    ProfilesContainer();
    ProfilesContainer(const ProfilesContainer&) = delete;
    ProfilesContainer& operator=(const ProfilesContainer&) = delete;

    // Null before the load.
    const std::shared_ptr<MSPData::PDataShared>& SharedProfile() const { return _shared.ProfilePtr; }
    const std::shared_ptr<MSPData::PDataGameBase>& GameBaseProfile() const { return _gameBase.ProfilePtr; }
    const std::shared_ptr<MSPData::PDataWallet>& WalletProfile() const { return _wallet.ProfilePtr; }

    // For the rules. Before the load the first two are empty and the third throws.
    const MSPData::PDataShared& Shared() const;
    const MSPData::PDataWallet& Wallet() const;
    MSPData::PDataWallet& MutableWallet();

    // The first call takes the device's record, or makes a new one for null. Later calls take the server's.
    void SetPDataWallet(std::shared_ptr<MSPData::PDataWallet> wallet);
    void SetPDataGameBase(std::shared_ptr<MSPData::PDataGameBase> gameBase);
    void SetPDataShared(std::shared_ptr<MSPData::PDataShared> shared);

    // An empty slot has nothing to save.
    bool IsChanged(ProfileIdx idx) const { return GetCurrentCrcState(idx) != _lastProfilesCrcState.at(idx); }
    // From now on the profile counts as saved.
    void UpdateCurrentStateMetaInfo(ProfileIdx idx) {
        _lastProfilesCrcState.at(idx) = GetCurrentCrcState(idx);
    }
    void IncWalletVersion();

    CommonUtilsStatic CommonUtils{*this};
    TokenUtilsImpl TokenUtils{*this};
    AccountUtilsImpl AccountUtils{*this};
    MatchUtilsImpl MatchUtils{*this};
    BonusMatchesUtilsImpl BonusMatchesUtils{*this};
    InvoicesUtilsImpl InvoicesUtils{*this};
    TutorialUtilsImpl TutorialUtils{*this};
    AdsUtilsImpl AdsUtils{*this};
    PackUtilsImpl PackUtils{*this};
    CampaignUtilsImp CampaignUtils{*this};

private:
    using CrcState = std::optional<std::size_t>;

    CrcState GetCurrentCrcState(ProfileIdx idx) const;
    void HoldWallet(std::shared_ptr<MSPData::PDataWallet> wallet);

    std::array<CrcState, 3> _lastProfilesCrcState;
    ProfileData<MSPData::PDataShared> _shared;
    ProfileData<MSPData::PDataGameBase> _gameBase;
    ProfileData<MSPData::PDataWallet> _wallet;
};

}  // namespace Orvane
