/*
 * Turns a wallet into an update request at the moment of saving, queues it, and lets a single
 * coroutine send the queue. ProcessQueue waits for the answer to one request before it takes the
 * next, and requests saved meanwhile join the same run. The flag _isProcessingQueue is what keeps
 * a second run from starting beside it.
 */
#include "data/profiles/wallet_upload_queue.h"

#include "diru/diru.pb.h"
#include "engine/core/scope_guard.h"
#include "engine/log/logger.h"
#include "engine/tasks/completion_source.h"
#include "frame/app/app_data.h"
#include "frame/locator/di.h"
#include "frame/storage/compression_utils.h"
#include "online/online_interface.h"
#include "online/services/diru_service_interface.h"
#include "pdata/pdata_wallet.pb.h"
#include "protocol/message.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"PdataLoaderRepository"};

}  // namespace

void WalletUploadQueue::SaveWalletPDataToServer(const MSPData::PDataWallet& wallet) {
    const IOnline* online = DI::TryGet<IOnline>();
    if (!online || !online->IsReady() || online->IsOfflineMode()) return;
    cLog.Debug("starting saving wallet pdata with version {0}", wallet.version().dataver());

    auto request = std::make_shared<MSDiru::UpdateProfileRequest>();
    request->set_userid(CurrentAppData().UserID());
    MSDiru::ProfileEntry& entry = (*request->mutable_profiles())[MSDiru::ProfileTypeWallet];
    entry.set_profileid(MSDiru::ProfileTypeWallet);
    // The version also stands beside the compressed payload, so it can be read without unpacking
    // the wallet.
    entry.set_version(wallet.version().dataver());
    entry.set_payload(CompressionUtils::CompressToZip(MessageToBytes(wallet)));
    EnqueueRequest(std::move(request));
}

void WalletUploadQueue::EnqueueRequest(RequestPtr request) {
    _updateProfileRequests.push(std::move(request));
    // A run in progress will reach the new request in its own loop; a second run would send two at
    // once and could reverse their order.
    if (!_isProcessingQueue) _tasks.Start(ProcessQueue());
}

Engine::Task<> WalletUploadQueue::ProcessQueue() {
    _isProcessingQueue = true;
    // Clears the flag when a send throws too; left set, it would keep every later request waiting
    // in the queue.
    const Engine::ScopeGuard done([this] { _isProcessingQueue = false; });
    while (!_updateProfileRequests.empty()) {
        RequestPtr request = std::move(_updateProfileRequests.front());
        // Popped before the wait, so a request whose sending throws is not met again by the next
        // run.
        _updateProfileRequests.pop();
        co_await ProcessUpdateProfileRequest(std::move(request));
    }
}

Engine::Task<> WalletUploadQueue::ProcessUpdateProfileRequest(RequestPtr request) {
    IOnline* online = DI::TryGet<IOnline>();
    // The request may have waited behind others, so the connection is looked up anew; without one
    // the request is dropped.
    if (!online) co_return;

    Engine::CompletionSource<int> answer;
    // The task has to be taken before the source moves into the callback below.
    auto answered = answer.GetTask();
    // The callback holds the only source, so a client that is torn down ends the wait.
    online->DiruService().UpdateProfileCS(
        *request, [answer = std::move(answer)](int code, const auto*) { answer.TrySetResult(code); });
    if (ResponseCode::IsSuccessStatusCode(co_await answered)) {
        cLog.Debug("saved wallet profile on backend");
    } else {
        cLog.Error("failed to save wallet profile on backend");
    }
}

}  // namespace Orvane
