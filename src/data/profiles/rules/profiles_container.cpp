/*
 * Holds the shared, game base and wallet profiles and decides whether an incoming record replaces
 * the held one. A null record creates a fresh profile if the slot is empty and is otherwise
 * ignored. The wallet alone is compared by version; the other two accept any record that is not
 * null. Wallets are swapped only through HoldWallet, which keeps the slot's version and the cache
 * of started pictures in step with the record.
 */
#include "data/profiles/rules/profiles_container.h"

#include "diru/diru.pb.h"
#include "engine/log/logger.h"
#include "frame/storage/app_storage.h"
#include "frame/time/time_data.h"
#include "pdata/pdata_game_base.pb.h"
#include "pdata/pdata_shared.pb.h"
#include "pdata/pdata_wallet.pb.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"ProfilesContainer"};

// The age given to an account whose wallet is older than the record of its creation.
constexpr std::chrono::days cOldAccountAge{6};

// Calling a `mutable_` accessor creates the part even if nothing is written to it, so a new wallet
// has these parts present rather than missing.
std::shared_ptr<MSPData::PDataWallet> InitWalletPData() {
    auto wallet = std::make_shared<MSPData::PDataWallet>();
    wallet->mutable_version()->set_ver(1);
    wallet->mutable_version()->set_dataver(1);
    wallet->mutable_walletinfo()->mutable_tokens();
    wallet->mutable_matchinfo();
    wallet->mutable_supercupinfo();
    wallet->mutable_livesinfo();
    wallet->mutable_adsinfo();
    wallet->mutable_newsinfo();
    wallet->mutable_streakinfo();
    wallet->mutable_tutorial();
    wallet->mutable_campaign();
    wallet->mutable_bonusmatches();
    return wallet;
}

std::shared_ptr<MSPData::PDataGameBase> InitGameBasePData() {
    auto gameBase = std::make_shared<MSPData::PDataGameBase>();
    gameBase->mutable_version();
    gameBase->mutable_tokens();
    gameBase->mutable_competitions();
    return gameBase;
}

std::shared_ptr<MSPData::PDataShared> InitSharedPData() {
    auto shared = std::make_shared<MSPData::PDataShared>();
    shared->mutable_version();
    shared->mutable_changedfields();
    auto& settings = *shared->mutable_settings();
    settings.mutable_commoninfo();
    settings.mutable_deviceinfo();
    settings.mutable_languagedata()->set_lang("EN");
    settings.mutable_namedata();
    settings.mutable_regiondata();
    settings.mutable_sentratingtostore();
    settings.mutable_gdprdata();
    settings.mutable_linkstosocialnetworksdata();
    return shared;
}

// The age is taken off the server's present time: zero days gives now, six days gives a moment six
// days ago.
void SaveAccountCreationTime(std::chrono::days age) {
    AppStorage::Add(PlayerPrefsKeys::KeyAccountCreationTimestamp,
                    std::to_string(TimeData::ToUnixTimeLong(TimeData::ServerDateTimeNow() - age)));
}

void SaveOldAccountCreationTime() {
    // A time already recorded is kept, so the assumed age is given once and does not slide forward
    // at each start.
    if (!AppStorage::HasKey(PlayerPrefsKeys::KeyAccountCreationTimestamp))
        SaveAccountCreationTime(cOldAccountAge);
}

template <class T>
std::optional<std::size_t> CrcOf(const ProfileData<T>& slot) {
    // No value differs from every hash, so an empty slot equals its initial saved state, and a
    // profile put into it shows as changed until it is marked as saved.
    if (!slot.ProfilePtr) return std::nullopt;
    return slot.GetHashCode();
}

}  // namespace

// The rules are declared before the slots and so are built first: a rule's constructor may store
// the reference to the container but must not read a profile through it.
ProfilesContainer::ProfilesContainer()
    : _shared(MSDiru::ProfileTypeShared),
      _gameBase(MSDiru::ProfileTypeGameBase),
      _wallet(MSDiru::ProfileTypeWallet) {}

const MSPData::PDataShared& ProfilesContainer::Shared() const {
    return SharedProfile() ? *SharedProfile() : MSPData::PDataShared::default_instance();
}

const MSPData::PDataWallet& ProfilesContainer::Wallet() const {
    // The default instance is one shared, constant, empty message that outlives the container, so
    // returning a reference to it is fine.
    return WalletProfile() ? *WalletProfile() : MSPData::PDataWallet::default_instance();
}

MSPData::PDataWallet& ProfilesContainer::MutableWallet() {
    if (!WalletProfile()) throw std::logic_error("The player data has not been loaded");
    return *WalletProfile();
}

void ProfilesContainer::SetPDataWallet(std::shared_ptr<MSPData::PDataWallet> wallet) {
    if (!WalletProfile() && !wallet) {
        cLog.Debug("init new wallet pdata");
        HoldWallet(InitWalletPData());
        // Overwrites any recorded time, because a new wallet starts a new account.
        SaveAccountCreationTime({});
    } else if (!WalletProfile()) {
        SaveOldAccountCreationTime();
        cLog.Debug("init local wallet pdata with version {0}", wallet->version().dataver());
        HoldWallet(std::move(wallet));
    } else if (!wallet) {
        cLog.Debug("skip null wallet pdata");
    } else {
        const std::uint64_t serverVersion = wallet->version().dataver();
        const std::uint64_t localVersion = Wallet().version().dataver();
        cLog.Debug("try to set server wallet pdata with server version {0} and local version {1}",
                   serverVersion, localVersion);
        // On equal versions the server's wallet wins. With a local version of 7, a 6 is dropped,
        // while a 7 or 8 replaces the wallet along with any unsaved changes in it.
        if (serverVersion < localVersion) return;
        HoldWallet(std::move(wallet));
        // Has to follow HoldWallet, as it hashes the wallet now held. The server already has this
        // content, so it should not show as changed. The device's wallet taken above gets no such
        // mark here.
        UpdateCurrentStateMetaInfo(WalletProfileIdx);
    }
}

void ProfilesContainer::SetPDataGameBase(std::shared_ptr<MSPData::PDataGameBase> gameBase) {
    if (gameBase) {
        // Whether a profile is already held affects only the wording of the log; the new record is
        // taken whatever its version.
        cLog.Debug("init {0} game base pdata with version {1}", GameBaseProfile() ? "server" : "local",
                   gameBase->version().dataver());
        _gameBase.ProfilePtr = std::move(gameBase);
    } else if (!GameBaseProfile()) {
        cLog.Debug("init new game base pdata");
        _gameBase.ProfilePtr = InitGameBasePData();
    }
}

void ProfilesContainer::SetPDataShared(std::shared_ptr<MSPData::PDataShared> shared) {
    if (shared) {
        cLog.Debug("init {0} shared pdata with version {1}", SharedProfile() ? "server" : "local",
                   shared->version().ver());
        _shared.ProfilePtr = std::move(shared);
    } else if (!SharedProfile()) {
        cLog.Debug("init new shared pdata");
        _shared.ProfilePtr = InitSharedPData();
    }
}

// Raises the number in the record, which SetPDataWallet compares with the server's, and copies it
// to the slot so that the two agree.
void ProfilesContainer::IncWalletVersion() {
    auto& version = *MutableWallet().mutable_version();
    version.set_dataver(version.dataver() + 1);
    _wallet.Version = version.dataver();
}

ProfilesContainer::CrcState ProfilesContainer::GetCurrentCrcState(ProfileIdx idx) const {
    if (idx == SharedProfileIdx) return CrcOf(_shared);
    return idx == GameBaseProfileIdx ? CrcOf(_gameBase) : CrcOf(_wallet);
}

void ProfilesContainer::HoldWallet(std::shared_ptr<MSPData::PDataWallet> wallet) {
    // Read before the move, which leaves `wallet` null. The callers make sure that it is not null
    // on entry.
    _wallet.Version = wallet->version().dataver();
    _wallet.ProfilePtr = std::move(wallet);
    // The cache holds positions in the previous wallet's list, which may point to other pictures
    // or past the end of the new one.
    MatchUtils.ResetMatchStartedCache();
}

}  // namespace Orvane
