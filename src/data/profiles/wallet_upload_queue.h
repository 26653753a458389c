// Sends saved wallets to the server one at a time, so that they arrive in the order of their versions.
#pragma once

#include <queue>

#include "data/profiles/records/profile_types.h"
#include "engine/tasks/task.h"

namespace diru {
class UpdateProfileRequest;
}

namespace Orvane {

// A wallet that could not be sent is not tried again: the next one carries all its changes.
class WalletUploadQueue final {
public:
    // Takes the wallet as it is now. Does nothing unless the game is online and ready.
    void SaveWalletPDataToServer(const MSPData::PDataWallet& wallet);

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    using RequestPtr = std::shared_ptr<const MSDiru::UpdateProfileRequest>;

    void EnqueueRequest(RequestPtr request);
    Engine::Task<> ProcessQueue();
    Engine::Task<> ProcessUpdateProfileRequest(RequestPtr request);

    std::queue<RequestPtr> _updateProfileRequests;
    bool _isProcessingQueue = false;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
