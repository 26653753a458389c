// The player's data over its container and its repository. The container's rules do most of the work.
#pragma once

#include "data/profiles/profiles_manager_interface.h"

namespace Orvane {

// Gives the program one object for the player's data: the interface's operations, plus static
// reward builders and read-only access to the three records, which only this class offers. All of
// it rests on one container and one repository, handed in at construction. A load has to come
// first, since construction fetches nothing. Work on a picture goes round a loop: take a working
// copy, paint into it, push it back. The two collaborators are only named here, which is enough
// because a shared pointer can hold an incomplete type.
class IPdataLoaderRepository;
class ProfilesContainer;

class ProfilesManager final : public IProfilesManager {
public:
    // Both pointers are taken by value and moved into place, so passing temporaries costs no extra
    // reference count. No record is read at this point.
    ProfilesManager(std::shared_ptr<IPdataLoaderRepository> pdataRepo,
                    std::shared_ptr<ProfilesContainer> profilesContainer)
        : _pdataRepo(std::move(pdataRepo)), _profilesContainer(std::move(profilesContainer)) {}

    // From "cons_hint,5,cons_wand,2". An unknown token type, or a count that is not above zero, is left out.
    static MSConfigGame::Reward MakeRewardFromString(std::string_view text);
    static MSConfigGame::Reward MakeRewardFromConstants(const std::string& constName);

    // The records themselves; null before the load.
    std::shared_ptr<const MSPData::PDataShared> SharedPData() const;
    // The caller shares ownership, so the record stays alive while the pointer is held, but const
    // means that changes have to go through the overrides. Test for null before reading.
    std::shared_ptr<const MSPData::PDataWallet> WalletPdata() const;
    std::shared_ptr<const MSPData::PDataGameBase> GameBasePData() const;

    Engine::Task<> LoadAsync(Engine::CancellationToken token) override;
    Engine::Task<> SaveAsync(Engine::CancellationToken token) override;
    void InitNewWalletPDataFromConfig() override;
    void OnTick() override;

    void ApplyServerWalletPdata(std::shared_ptr<MSPData::PDataWallet> walletPdata) override;
    void ApplyServerGameBasePdata(std::shared_ptr<MSPData::PDataGameBase> gameBasePdata) override;
    void ApplyServerSharedPdata(std::shared_ptr<MSPData::PDataShared> sharedPdata) override;

    std::optional<MSPData::LinksToSocialNetworksData> GetAccountLinkedInfo() const override;
    std::string GetAccountName() const override;
    std::string GetAvatarURL() const override;
    std::string GetAccountLang() const override;
    std::uint32_t GetAccountLevel() const override;

    std::uint32_t GetColoredSegmentsCount() const override;
    std::vector<Pdata::TokenEntry> GetAllTokens() const override;
    std::uint32_t GetTokenCount(Id tokenTypeId) const override;
    bool GetNoInterAds() const override;
    bool GetNoWatermark() const override;
    bool GetNoBannerAds() const override;
    bool GetNoRewardedAds() const override;
    void ApplyReward(const MSConfigGame::Reward& reward, const BASpendEarnDetails& earnDetails) override;
    void SubPrice(const MSConfigGame::Price& price, const BASpendEarnDetails& spendDetails) override;

    MatchProgressPtr GetCurrentMatchInfo(const MSDiru::StartMatchResponse& matchInfo, int difficulty,
                                         std::int64_t updatedAt) override;
    // Takes the copy by non-const reference because an unfinished one has its spent time changed
    // on the way in.
    void PushCurrentMatch(MSPData::MatchProgress& matchProgress) override;
    void ResetProgress(MSPData::MatchProgress& matchProgress) override;
    void SetMatchReward(Id matchTypeID, const MSConfigGame::Reward& reward) override;
    MatchProgressPtr GetMatchProgress(Id matchTypeID) const override;
    std::uint32_t GetUniqueStartedMatchesCount() const override;
    std::string GetLastPlayedMatchID() const override;

    bool IsMatchStarted(Id matchTypeID, std::int64_t updatedAt) override;
    bool IsMatchFinished(Id matchTypeID, std::int64_t updatedAt) override;
    std::int64_t GetMatchLastPlayedTime(Id matchTypeID) override;
    std::vector<MatchProgressPtr> GetInProgressMatches() override;
    std::vector<MatchProgressPtr> GetFinishedMatches() override;
    void ResetMatchStartedCache() override;

    void AddMatch(Id matchToken) override;
    void SubMatch(Id matchToken) override;
    std::vector<MSPData::BonusMatchEntry> GetBonusMatches() const override;

    // Not const, because asking can itself write an occasion counter into the wallet.
    bool CanShowAds(Id placementName, bool increaseCountOnCheck) override;

    bool IsInvoiceApplied(Id invoiceID) const override;
    bool IsInvoiceConfirmed(Id invoiceID) const override;
    // Applied and confirmed are two separate states with a query each, so test the one that the
    // decision depends on.
    void ApplyInvoiceLocally(Id invoiceID) override;
    void ConfirmInvoice(Id invoiceID) override;

    bool IsMatchFromCampaign(Id matchTypeID) override;
    void SetAttributionData(Id networkName, Id campaignName, Id adGroup, Id creative) override;

    bool IsTutorialRewardGotten() override;
    void ApplyTutorialReward() override;
    bool IsRewardClaimedForPack(Id packId) override;
    // Passing false takes the mark back, which the tutorial reward has no call for.
    void SetRewardClaimedForPack(Id packId, bool claimed) override;

private:
    void HandOverRecords();
    void UpdateSegmentsCount();

    std::shared_ptr<IPdataLoaderRepository> _pdataRepo;
    // Shared ownership keeps the container alive for as long as the manager holds it, whoever else
    // lets go.
    std::shared_ptr<ProfilesContainer> _profilesContainer;
};

}  // namespace Orvane
