// The one way to the player's data: `DI::Get<IProfilesManager>()`. Every change is kept by the next save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/profiles/records/profile_types.h"
#include "engine/tasks/task.h"

namespace Orvane {

// Whatever it returns is a copy. Before the load there is nothing to read, and whatever needs a wallet to
// write into throws.
class IProfilesManager {
public:
    using Id = const std::string&;

    virtual ~IProfilesManager() = default;

    // Both end within the call. A save writes what changed, and sends a changed wallet in the background.
    virtual Engine::Task<> LoadAsync(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> SaveAsync(Engine::CancellationToken token) = 0;
    // Grants the starting tokens, but only to a wallet that has never been saved.
    virtual void InitNewWalletPDataFromConfig() = 0;
    // The start-up's housekeeping.
    virtual void OnTick() = 0;

    // Null changes nothing, and neither does a wallet older than the one held.
    virtual void ApplyServerWalletPdata(std::shared_ptr<MSPData::PDataWallet> walletPdata) = 0;
    virtual void ApplyServerGameBasePdata(std::shared_ptr<MSPData::PDataGameBase> gameBasePdata) = 0;
    virtual void ApplyServerSharedPdata(std::shared_ptr<MSPData::PDataShared> sharedPdata) = 0;

    // The account.
    virtual std::optional<MSPData::LinksToSocialNetworksData> GetAccountLinkedInfo() const = 0;
    virtual std::string GetAccountName() const = 0;
    virtual std::string GetAvatarURL() const = 0;
    virtual std::string GetAccountLang() const = 0;
    virtual std::uint32_t GetAccountLevel() const = 0;

    // Tokens, and the rights that they grant.
    virtual std::uint32_t GetColoredSegmentsCount() const = 0;
    virtual std::vector<Pdata::TokenEntry> GetAllTokens() const = 0;
    virtual std::uint32_t GetTokenCount(Id tokenTypeId) const = 0;
    virtual bool GetNoInterAds() const = 0;
    virtual bool GetNoWatermark() const = 0;
    virtual bool GetNoBannerAds() const = 0;
    virtual bool GetNoRewardedAds() const = 0;
    virtual void ApplyReward(const MSConfigGame::Reward& reward, const BASpendEarnDetails& earnDetails) = 0;
    virtual void SubPrice(const MSConfigGame::Price& price, const BASpendEarnDetails& spendDetails) = 0;

    // Records the start of a picture, afresh if its version has changed, and gives the copy to paint into.
    virtual MatchProgressPtr GetCurrentMatchInfo(const MSDiru::StartMatchResponse& matchInfo, int difficulty,
                                                 std::int64_t updatedAt) = 0;
    // Stores the copy. If it is unfinished, the visit is first added to its spent time.
    virtual void PushCurrentMatch(MSPData::MatchProgress& matchProgress) = 0;
    // Empties the copy and stores it.
    virtual void ResetProgress(MSPData::MatchProgress& matchProgress) = 0;
    virtual void SetMatchReward(Id matchTypeID, const MSConfigGame::Reward& reward) = 0;
    // Null for a picture that was never opened.
    virtual MatchProgressPtr GetMatchProgress(Id matchTypeID) const = 0;
    virtual std::uint32_t GetUniqueStartedMatchesCount() const = 0;
    virtual std::string GetLastPlayedMatchID() const = 0;

    // These know only the pictures with something painted, and fold their local copies into the wallet.
    virtual bool IsMatchStarted(Id matchTypeID, std::int64_t updatedAt) = 0;
    virtual bool IsMatchFinished(Id matchTypeID, std::int64_t updatedAt) = 0;
    virtual std::int64_t GetMatchLastPlayedTime(Id matchTypeID) = 0;
    virtual std::vector<MatchProgressPtr> GetInProgressMatches() = 0;
    virtual std::vector<MatchProgressPtr> GetFinishedMatches() = 0;
    virtual void ResetMatchStartedCache() = 0;

    // The pictures owned as items. They are added and removed by their token type.
    virtual void AddMatch(Id matchToken) = 0;
    virtual void SubMatch(Id matchToken) = 0;
    virtual std::vector<MSPData::BonusMatchEntry> GetBonusMatches() const = 0;

    // The occasion counts whatever the answer. The player's no-ads rights are the caller's to test.
    virtual bool CanShowAds(Id placementName, bool increaseCountOnCheck) = 0;

    virtual bool IsInvoiceApplied(Id invoiceID) const = 0;
    virtual bool IsInvoiceConfirmed(Id invoiceID) const = 0;
    virtual void ApplyInvoiceLocally(Id invoiceID) = 0;
    virtual void ConfirmInvoice(Id invoiceID) = 0;

    virtual bool IsMatchFromCampaign(Id matchTypeID) = 0;
    virtual void SetAttributionData(Id networkName, Id campaignName, Id adGroup, Id creative) = 0;

    // One-time rewards. These only keep the mark; the caller grants the tokens.
    virtual bool IsTutorialRewardGotten() = 0;
    virtual void ApplyTutorialReward() = 0;
    virtual bool IsRewardClaimedForPack(Id packId) = 0;
    virtual void SetRewardClaimedForPack(Id packId, bool claimed) = 0;
};

}  // namespace Orvane
