/*
 * Gives the rest of the game one entry point to the player's profiles. Most calls pass straight to
 * a helper of the ProfilesContainer, which holds the live records, while the repository reads and
 * writes them. Loading moves records from the repository to the container; saving asks the
 * container what has changed, flags it in the repository, hands the records over and starts the
 * write. This class itself adds the parsing of rewards from text, the first grant to a new wallet
 * and the running total of coloured segments, which is stored as a token.
 */
#include "data/profiles/profiles_manager.h"

#include "config_game/config_token_types.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/pdata_loader_repository.h"
#include "data/profiles/rules/profiles_container.h"
#include "frame/analytics/spend_earn_details.h"
#include "frame/utils/parse_int.h"
#include "frame/utils/split.h"
#include "pdata/pdata_wallet.pb.h"
#include "pdata/settings.pb.h"

namespace Orvane {
namespace {

constexpr const char* cColoredSegmentsToken = "colored_segments";

}  // namespace

MSConfigGame::Reward ProfilesManager::MakeRewardFromString(std::string_view text) {
    const auto table = GameConfigsAccessor::Instance()->Tokens();
    const std::vector<std::string> items = Split(text, ',');
    MSConfigGame::Reward reward;
    // Reads pairs of token id and count: "coins,100,gems,5" gives two tokens if the table knows
    // both ids. A last item without a partner is ignored.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        const int count = ParseInt(items[i + 1]).value_or(0);
        // A count that is no number becomes 0, so it is dropped here along with negative counts
        // and unknown ids. The remaining pairs still count, and a text with no valid pair gives an
        // empty reward.
        if (count <= 0 || !FindEntry(table->tokentypes(), &MSConfigGame::TokenType::tokentypeid, items[i]))
            continue;
        auto& token = *reward.add_tokens();
        token.set_tokentypeid(items[i]);
        token.set_count(count);
    }
    return reward;
}

MSConfigGame::Reward ProfilesManager::MakeRewardFromConstants(const std::string& constName) {
    return MakeRewardFromString(GameConfigsAccessor::GetStringConstant(constName));
}

// Callers get a pointer to const, as with the other two profiles, so changes have to go through
// the methods here. A pointer that is kept holds on to its record even if the container later
// takes another.
std::shared_ptr<const MSPData::PDataShared> ProfilesManager::SharedPData() const {
    return _profilesContainer->SharedProfile();
}

std::shared_ptr<const MSPData::PDataWallet> ProfilesManager::WalletPdata() const {
    return _profilesContainer->WalletProfile();
}

std::shared_ptr<const MSPData::PDataGameBase> ProfilesManager::GameBasePData() const {
    return _profilesContainer->GameBaseProfile();
}

// The container takes its records from the repository, where they are null if nothing could be
// read. Handing them back afterwards makes both sides hold whatever records the container has
// settled on.
Engine::Task<> ProfilesManager::LoadAsync(Engine::CancellationToken token) {
    co_await _pdataRepo->LoadAsync(token);
    _profilesContainer->SetPDataWallet(_pdataRepo->WalletPdata());
    _profilesContainer->SetPDataGameBase(_pdataRepo->GameBasePData());
    _profilesContainer->SetPDataShared(_pdataRepo->SharedPData());
    HandOverRecords();
}

Engine::Task<> ProfilesManager::SaveAsync(Engine::CancellationToken token) {
    ProfilesContainer& container = *_profilesContainer;
    // Marks one profile for saving if the container reports a change. The wallet also gets a
    // higher version, raised before its meta info is updated, so an unchanged wallet keeps its
    // version however often a save is requested.
    const auto flagIfChanged = [&container](ProfilesContainer::ProfileIdx idx, bool& needToSave) {
        if (!container.IsChanged(idx)) return false;
        if (idx == ProfilesContainer::WalletProfileIdx) container.IncWalletVersion();
        container.UpdateCurrentStateMetaInfo(idx);
        needToSave = true;
        return true;
    };
    // Starts from the writes that failed earlier, so they are repeated even when nothing has
    // changed since.
    bool hasWork = _pdataRepo->HasPendingWrites();
    // The |= form evaluates its right side each time. With || the first changed profile would keep
    // the others from being checked and flagged.
    hasWork |= flagIfChanged(ProfilesContainer::WalletProfileIdx, _pdataRepo->NeedToSaveWalletPData());
    hasWork |= flagIfChanged(ProfilesContainer::GameBaseProfileIdx, _pdataRepo->NeedToSaveGameBasePData());
    hasWork |= flagIfChanged(ProfilesContainer::SharedProfileIdx, _pdataRepo->NeedToSaveSharedPData());
    if (!hasWork) co_return;
    // The container may have been given other records since the last hand-over, for example by the
    // ApplyServer methods, and the repository would otherwise write the old ones.
    HandOverRecords();
    co_await _pdataRepo->SaveAsync(token);
}

void ProfilesManager::InitNewWalletPDataFromConfig() {
    const MSPData::PDataWallet& wallet = _profilesContainer->Wallet();
    // Both version numbers still at 1 and no tokens at all mark a wallet that has not been used.
    // Once it holds a token or either number has moved on, calling this again grants nothing.
    const bool isBrandNew = wallet.version().ver() == 1 && wallet.version().dataver() == 1 &&
                            wallet.walletinfo().tokens().actualtokens().empty();
    if (!isBrandNew) return;
    ApplyReward(MakeRewardFromConstants("init_wallet_tokens"),
                {.Source = BASpendEarnDetails::earn_cat_init_wallet});
}

// Recounting after the match helper's own tick means that the total takes in whatever that tick
// changed.
void ProfilesManager::OnTick() {
    _profilesContainer->MatchUtils.OnTick();
    UpdateSegmentsCount();
}

// The server's record goes to the container alone, as in the two methods below. The repository
// receives it at the next hand-over, in SaveAsync or LoadAsync.
void ProfilesManager::ApplyServerWalletPdata(std::shared_ptr<MSPData::PDataWallet> walletPdata) {
    _profilesContainer->SetPDataWallet(std::move(walletPdata));
}

void ProfilesManager::ApplyServerGameBasePdata(std::shared_ptr<MSPData::PDataGameBase> gameBasePdata) {
    _profilesContainer->SetPDataGameBase(std::move(gameBasePdata));
}

void ProfilesManager::ApplyServerSharedPdata(std::shared_ptr<MSPData::PDataShared> sharedPdata) {
    _profilesContainer->SetPDataShared(std::move(sharedPdata));
}

std::optional<MSPData::LinksToSocialNetworksData> ProfilesManager::GetAccountLinkedInfo() const {
    return _profilesContainer->AccountUtils.GetAccountLinkInfo();
}

std::string ProfilesManager::GetAccountName() const {
    return _profilesContainer->AccountUtils.GetAccountName();
}

std::string ProfilesManager::GetAvatarURL() const {
    return _profilesContainer->AccountUtils.GetAvatarURL();
}

std::string ProfilesManager::GetAccountLang() const {
    return _profilesContainer->AccountUtils.GetAccountLang();
}

std::uint32_t ProfilesManager::GetAccountLevel() const {
    return _profilesContainer->AccountUtils.GetAccountLevel();
}

// Reads the stored total and does not count. It is as recent as the last UpdateSegmentsCount,
// which runs on each tick and after a match is pushed.
std::uint32_t ProfilesManager::GetColoredSegmentsCount() const {
    return GetTokenCount(cColoredSegmentsToken);
}

std::vector<Pdata::TokenEntry> ProfilesManager::GetAllTokens() const {
    return _profilesContainer->TokenUtils.GetAllTokens();
}

std::uint32_t ProfilesManager::GetTokenCount(Id tokenTypeId) const {
    return _profilesContainer->TokenUtils.GetTokenCount(tokenTypeId);
}

// Such entitlements are kept as tokens: a count of 1 or more means yes, and a token that counts 0
// means no. The three getters below work alike, each with its own token.
bool ProfilesManager::GetNoInterAds() const {
    return GetTokenCount("no_inter_ads") != 0;
}

bool ProfilesManager::GetNoWatermark() const {
    return GetTokenCount("no_watermark") != 0;
}

bool ProfilesManager::GetNoBannerAds() const {
    return GetTokenCount("no_banner_ads") != 0;
}

bool ProfilesManager::GetNoRewardedAds() const {
    return GetTokenCount("no_rewarded_ads") != 0;
}

void ProfilesManager::ApplyReward(const MSConfigGame::Reward& reward, const BASpendEarnDetails& earnDetails) {
    _profilesContainer->CommonUtils.AddReward(reward, earnDetails);
}

void ProfilesManager::SubPrice(const MSConfigGame::Price& price, const BASpendEarnDetails& spendDetails) {
    _profilesContainer->CommonUtils.SubPrice(price, spendDetails);
}

// Not a plain read, whatever its name: it goes through PushCurrentMatchStart, so asking for the
// match also registers its start.
MatchProgressPtr ProfilesManager::GetCurrentMatchInfo(const MSDiru::StartMatchResponse& matchInfo,
                                                      int difficulty, std::int64_t updatedAt) {
    return _profilesContainer->MatchUtils.PushCurrentMatchStart(matchInfo, difficulty, updatedAt);
}

void ProfilesManager::PushCurrentMatch(MSPData::MatchProgress& matchProgress) {
    _profilesContainer->MatchUtils.PushCurrentMatchComplete(matchProgress);
    // Counts at once, so the total is right straight after the push instead of at the next tick.
    UpdateSegmentsCount();
}

// Empties the caller's own object in place, then pushes it along the same path as a completed
// match. That path also recounts the segments, but the stored total can only rise, so the cleared
// regions are not taken off it.
void ProfilesManager::ResetProgress(MSPData::MatchProgress& matchProgress) {
    matchProgress.set_isfinished(false);
    matchProgress.clear_coloredregions();
    matchProgress.set_updatedat(0);
    PushCurrentMatch(matchProgress);
}

void ProfilesManager::SetMatchReward(Id matchTypeID, const MSConfigGame::Reward& reward) {
    _profilesContainer->MatchUtils.SetMatchReward(matchTypeID, reward);
}

MatchProgressPtr ProfilesManager::GetMatchProgress(Id matchTypeID) const {
    return _profilesContainer->MatchUtils.GetMatchProgress(matchTypeID);
}

std::uint32_t ProfilesManager::GetUniqueStartedMatchesCount() const {
    return _profilesContainer->MatchUtils.GetUniqueStartedMatchesCount();
}

std::string ProfilesManager::GetLastPlayedMatchID() const {
    return _profilesContainer->MatchUtils.GetLastPlayedMatchID();
}

bool ProfilesManager::IsMatchStarted(Id matchTypeID, std::int64_t updatedAt) {
    return _profilesContainer->MatchUtils.IsMatchStarted(matchTypeID, updatedAt);
}

bool ProfilesManager::IsMatchFinished(Id matchTypeID, std::int64_t updatedAt) {
    return _profilesContainer->MatchUtils.IsMatchFinished(matchTypeID, updatedAt);
}

std::int64_t ProfilesManager::GetMatchLastPlayedTime(Id matchTypeID) {
    return _profilesContainer->MatchUtils.GetMatchLastPlayedTime(matchTypeID);
}

std::vector<MatchProgressPtr> ProfilesManager::GetInProgressMatches() {
    return _profilesContainer->MatchUtils.GetInProgressMatches();
}

std::vector<MatchProgressPtr> ProfilesManager::GetFinishedMatches() {
    return _profilesContainer->MatchUtils.GetFinishedMatches();
}

void ProfilesManager::ResetMatchStartedCache() {
    _profilesContainer->MatchUtils.ResetMatchStartedCache();
}

void ProfilesManager::AddMatch(Id matchToken) {
    _profilesContainer->BonusMatchesUtils.AddMatch(matchToken);
}

void ProfilesManager::SubMatch(Id matchToken) {
    _profilesContainer->BonusMatchesUtils.SubMatch(matchToken);
}

std::vector<MSPData::BonusMatchEntry> ProfilesManager::GetBonusMatches() const {
    return _profilesContainer->BonusMatchesUtils.GetBonusMatches();
}

bool ProfilesManager::CanShowAds(Id placementName, bool increaseCountOnCheck) {
    return _profilesContainer->AdsUtils.CanShowAds(placementName, increaseCountOnCheck);
}

bool ProfilesManager::IsInvoiceApplied(Id invoiceID) const {
    return _profilesContainer->InvoicesUtils.IsInvoiceApplied(invoiceID);
}

bool ProfilesManager::IsInvoiceConfirmed(Id invoiceID) const {
    return _profilesContainer->InvoicesUtils.IsInvoiceConfirmed(invoiceID);
}

// Applied and confirmed are two separate states, each with its own query and its own setter. No
// order between them is enforced here, so the caller has to keep to one.
void ProfilesManager::ApplyInvoiceLocally(Id invoiceID) {
    _profilesContainer->InvoicesUtils.ApplyInvoiceLocally(invoiceID);
}

void ProfilesManager::ConfirmInvoice(Id invoiceID) {
    _profilesContainer->InvoicesUtils.ConfirmInvoice(invoiceID);
}

bool ProfilesManager::IsMatchFromCampaign(Id matchTypeID) {
    return _profilesContainer->CampaignUtils.IsMatchFromCampaign(matchTypeID);
}

void ProfilesManager::SetAttributionData(Id networkName, Id campaignName, Id adGroup, Id creative) {
    _profilesContainer->CampaignUtils.SetAttributionData(networkName, campaignName, adGroup, creative);
}

bool ProfilesManager::IsTutorialRewardGotten() {
    return _profilesContainer->TutorialUtils.IsRewardGotten();
}

void ProfilesManager::ApplyTutorialReward() {
    _profilesContainer->TutorialUtils.ApplyReward();
}

bool ProfilesManager::IsRewardClaimedForPack(Id packId) {
    return _profilesContainer->PackUtils.IsRewardClaimedForPack(packId);
}

// The flag is passed as a value, so false takes an earlier claim back.
void ProfilesManager::SetRewardClaimedForPack(Id packId, bool claimed) {
    _profilesContainer->PackUtils.SetRewardClaimedForPack(packId, claimed);
}

// Assigns through the references that the repository returns. The pointers are shared and the
// records are not copied, so later changes inside a record are visible to the repository without
// another call. A new hand-over is needed once the container holds a different record.
void ProfilesManager::HandOverRecords() {
    _pdataRepo->WalletPdata() = _profilesContainer->WalletProfile();
    _pdataRepo->GameBasePData() = _profilesContainer->GameBaseProfile();
    _pdataRepo->SharedPData() = _profilesContainer->SharedProfile();
}

// A lifetime total: starting a picture over does not lower it.
void ProfilesManager::UpdateSegmentsCount() {
    const std::uint32_t painted = _profilesContainer->MatchUtils.CalcColoredSegments();
    // With 500 stored and 380 counted now, nothing is written and 500 stands until the count
    // reaches 501. The comparison also spares the wallet a write on every tick while the number
    // stays the same.
    if (GetColoredSegmentsCount() < painted)
        _profilesContainer->TokenUtils.SetTokenValue(cColoredSegmentsToken, painted);
}

}  // namespace Orvane
