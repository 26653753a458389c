/*
 * Loads and saves three profile files in the current user's folder, each through a ProfileFile
 * that holds the record and two flags. needToSave is set from outside when there is something new;
 * isWritePending is set here when a write fails, and makes the next save try again. SaveAsync
 * writes the files that are due, then queues the wallet for the server if it was newly flagged.
 * Disk errors are logged and end up in the flags instead of reaching the caller.
 */
#include "data/profiles/pdata_loader_repository.h"

#include "data/profiles/pdata_file.h"
#include "engine/log/logger.h"
#include "frame/app/app_data.h"
#include "frame/storage/io_utils.h"
#include "frame/storage/persistent_utils.h"
#include "frame/storage/safe_path.h"
#include "pdata/pdata_game_base.pb.h"
#include "pdata/pdata_shared.pb.h"
#include "pdata/pdata_wallet.pb.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"PdataLoaderRepository"};

constexpr const char* CLocalPdataFolderName = "pdata";

// Worked out at each use, because signing in changes the user id.
std::optional<std::filesystem::path> LocalPdataFolder() {
    const std::string& userID = CurrentAppData().UserID();
    // Before there is a user id there is no folder: loads leave the records as they are, and saves
    // count as failed, so they stay pending until a later save finds an id.
    if (userID.empty()) return std::nullopt;
    return SafePath::Join(PersistentUtils::PersistentPath(),
                          {SafePath::Id(userID), SafePath::Id(CLocalPdataFolderName)});
}

bool SaveToDisk(const ProtoMessage& profile, const char* fileName, const char* title) {
    const auto folder = LocalPdataFolder();
    if (!folder) return false;
    try {
        IOUtils::CreateDirectory(*folder);
    } catch (const std::exception& error) {
        // No return here: the write below is still tried, and its outcome decides the result.
        cLog.Error(error, "failed to create directory for {0} pdata", title);
    }
    try {
        PdataFile::Write(*folder / fileName, profile);
    } catch (const std::exception& error) {
        cLog.Error(error, "failed to save {0} pdata to disk", title);
        return false;
    }
    cLog.Debug("saved {0} pdata to disk", title);
    return true;
}

}  // namespace

template <class T>
void PdataLoaderRepository::ProfileFile<T>::Load() {
    const auto folder = LocalPdataFolder();
    // Reads into a fresh object, so a missing or damaged file leaves the current record untouched,
    // null or not.
    auto loaded = std::make_shared<T>();
    if (!folder || !PdataFile::Read(*folder / fileName, *loaded)) return;
    record = std::move(loaded);
    cLog.Debug("read {0} from disk", title);
}

template <class T>
void PdataLoaderRepository::ProfileFile<T>::Save() {
    // The request is cleared even if the write then fails. The failure lives on in isWritePending,
    // which keeps the file due without making it look newly changed.
    needToSave = false;
    if (!record) cLog.Warn("{0} pdata is not specified", title);
    // Without a record there is nothing to write, so nothing is left pending either.
    isWritePending = record && !SaveToDisk(*record, fileName, title);
}

Engine::Task<> PdataLoaderRepository::LoadAsync(Engine::CancellationToken) {
    TryLoadPDataProfilesFromDisk(/*gameBase=*/true, /*wallet=*/true, /*shared=*/true);
    co_return;
}

Engine::Task<> PdataLoaderRepository::SaveAsync(Engine::CancellationToken) {
    cLog.Debug("starting saving pdata...");
    // Must be read before the saves, since Save clears needToSave. If the wallet's write fails,
    // this call still uploads it; the next call repeats the write but finds needToSave false and
    // sends nothing.
    const bool isWalletToSend = _wallet.needToSave && _wallet.record;
    if (_gameBase.IsDue()) SaveGameBasePDataToDisk();
    if (_shared.IsDue()) SaveSharedPDataToDisk();
    if (_wallet.IsDue()) SaveWalletPDataToDisk();
    if (isWalletToSend) _uploads.SaveWalletPDataToServer(*_wallet.record);
    co_return;
}

// Lets a caller see that a save is worthwhile although no profile has changed since.
bool PdataLoaderRepository::HasPendingWrites() const {
    return _gameBase.isWritePending || _shared.isWritePending || _wallet.isWritePending;
}

void PdataLoaderRepository::TryLoadPDataProfilesFromDisk(bool gameBase, bool wallet, bool shared) {
    if (gameBase) _gameBase.Load();
    if (shared) _shared.Load();
    if (wallet) _wallet.Load();
}

void PdataLoaderRepository::SaveGameBasePDataToDisk() {
    _gameBase.Save();
}

void PdataLoaderRepository::SaveSharedPDataToDisk() {
    _shared.Save();
}

void PdataLoaderRepository::SaveWalletPDataToDisk() {
    _wallet.Save();
}

}  // namespace Orvane
