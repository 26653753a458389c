// Keeps the player's profiles on the device, in the current user's folder, and sends the wallet to the
// server.
#pragma once

#include "data/profiles/records/profile_types.h"
#include "data/profiles/wallet_upload_queue.h"
#include "data/repository.h"

namespace Orvane {

// It does not look for changes: a save takes the profiles that have been flagged.
class IPdataLoaderRepository : public IRepository {
public:
    // Null until they are read or handed over.
    virtual std::shared_ptr<MSPData::PDataShared>& SharedPData() = 0;
    virtual std::shared_ptr<MSPData::PDataWallet>& WalletPdata() = 0;
    virtual std::shared_ptr<MSPData::PDataGameBase>& GameBasePData() = 0;

    virtual bool& NeedToSaveSharedPData() = 0;
    virtual bool& NeedToSaveWalletPData() = 0;
    virtual bool& NeedToSaveGameBasePData() = 0;

    // A write has failed. The next save repeats it, without sending anything again.
    virtual bool HasPendingWrites() const = 0;
};

class PdataLoaderRepository final : public IPdataLoaderRepository {
public:
    // Both end within the call, and log their failures.
    Engine::Task<> LoadAsync(Engine::CancellationToken token) override;
    Engine::Task<> SaveAsync(Engine::CancellationToken token) override;

    std::shared_ptr<MSPData::PDataShared>& SharedPData() override { return _shared.record; }
    std::shared_ptr<MSPData::PDataWallet>& WalletPdata() override { return _wallet.record; }
    std::shared_ptr<MSPData::PDataGameBase>& GameBasePData() override { return _gameBase.record; }
    bool& NeedToSaveSharedPData() override { return _shared.needToSave; }
    bool& NeedToSaveWalletPData() override { return _wallet.needToSave; }
    bool& NeedToSaveGameBasePData() override { return _gameBase.needToSave; }
    bool HasPendingWrites() const override;

    void TryLoadPDataProfilesFromDisk(bool gameBase, bool wallet, bool shared);
    void SaveGameBasePDataToDisk();
    void SaveSharedPDataToDisk();
    void SaveWalletPDataToDisk();

private:
    static constexpr const char* CLocalGameBasePdataFileName = "gameBase.bytes";
    static constexpr const char* CLocalSharedPdataFileName = "shared.bytes";
    static constexpr const char* CLocalWalletPdataFileName = "wallet.bytes";

    template <class T>
    struct ProfileFile {
        void Load();
        void Save();
        bool IsDue() const { return needToSave || isWritePending; }

        const char* fileName;
        const char* title;
        std::shared_ptr<T> record;
        bool needToSave = false;
        bool isWritePending = false;
    };

    ProfileFile<MSPData::PDataGameBase> _gameBase{.fileName = CLocalGameBasePdataFileName,
                                                  .title = "game base"};
    ProfileFile<MSPData::PDataShared> _shared{.fileName = CLocalSharedPdataFileName, .title = "shared"};
    ProfileFile<MSPData::PDataWallet> _wallet{.fileName = CLocalWalletPdataFileName, .title = "wallet"};
    WalletUploadQueue _uploads;
};

}  // namespace Orvane
