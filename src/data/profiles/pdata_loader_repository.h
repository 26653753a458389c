// Keeps the player's profiles on the device, in the current user's folder, and sends the wallet to the
// server.
#pragma once

#include "data/profiles/profile_types.h"
#include "data/profiles/wallet_upload_queue.h"
#include "data/repository.h"

namespace Orvane {

template <class T>
struct StoredProfile {
    std::shared_ptr<T> record;  // null until it is read or handed over
    bool needToSave = false;
};

// It does not look for changes: a save takes the profiles that have been flagged.
class IPdataLoaderRepository : public IRepository {
public:
    virtual StoredProfile<MSPData::PDataShared>& SharedPData() = 0;
    virtual StoredProfile<MSPData::PDataWallet>& WalletPdata() = 0;
    virtual StoredProfile<MSPData::PDataGameBase>& GameBasePData() = 0;

    // A write has failed. The next save repeats it, without sending anything again.
    virtual bool HasPendingWrites() const = 0;
};

class PdataLoaderRepository final : public IPdataLoaderRepository {
public:
    // Both end within the call, and log their failures.
    Engine::Task<> LoadAsync(Engine::CancellationToken token) override;
    Engine::Task<> SaveAsync(Engine::CancellationToken token) override;

    StoredProfile<MSPData::PDataShared>& SharedPData() override { return _shared; }
    StoredProfile<MSPData::PDataWallet>& WalletPdata() override { return _wallet; }
    StoredProfile<MSPData::PDataGameBase>& GameBasePData() override { return _gameBase; }
    bool HasPendingWrites() const override;

private:
    template <class T>
    struct ProfileFile : StoredProfile<T> {
        void Load();
        void Save();

        const char* fileName;
        const char* title;
        bool isWritePending = false;
    };

    ProfileFile<MSPData::PDataGameBase> _gameBase{{}, "gameBase.bytes", "game base"};
    ProfileFile<MSPData::PDataShared> _shared{{}, "shared.bytes", "shared"};
    ProfileFile<MSPData::PDataWallet> _wallet{{}, "wallet.bytes", "wallet"};
    WalletUploadQueue _uploads;
};

}  // namespace Orvane
