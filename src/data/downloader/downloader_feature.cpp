#include "data/downloader/downloader_feature.h"

#include "data/downloader/disk_cache_worker.h"
#include "frame/locator/di.h"

namespace Orvane {

Engine::Task<FileData> DownloaderFeature::GetObject(std::shared_ptr<IGetRequest> request) {
    const RequestHolder holder{.request = std::move(request)};
    Enqueue(_diskQueue, holder);
    return holder.tcs.GetTask();
}

void DownloaderFeature::Update() {
    StepDisk();
    StepWeb();
}

void DownloaderFeature::Enqueue(Queue& queue, RequestHolder holder) {
    const float priority = holder.request->Priority();
    queue.emplace(priority, std::move(holder));
}

std::optional<RequestHolder> DownloaderFeature::TakeRequired(Queue& queue) {
    if (queue.empty()) return std::nullopt;
    RequestHolder holder = std::move(queue.extract(queue.begin()).mapped());
    if (holder.request->IsRequired()) return holder;
    holder.tcs.TrySetResult(std::nullopt);
    return std::nullopt;
}

void DownloaderFeature::StepDisk() {
    auto holder = TakeRequired(_diskQueue);
    if (!holder) return;
    DiskCacheWorker(*holder->request).HandleRequest();
    if (holder->request->Data()) {
        holder->tcs.TrySetResult(holder->request->Data());
    } else {
        Enqueue(_webQueue, std::move(*holder));
    }
}

// With every job busy the request still leaves the queue and joins it again, so that those that nobody
// wants any more drop out while they wait.
void DownloaderFeature::StepWeb() {
    auto holder = TakeRequired(_webQueue);
    if (!holder) return;
    const auto job = std::ranges::find_if(_jobs, &HttpDownloadJob::IsFree);
    if (job == _jobs.end()) {
        Enqueue(_webQueue, std::move(*holder));
    } else {
        job->SendRequest(std::move(*holder), std::bind_front(&DownloaderFeature::OnWebRequestComplete, this));
    }
}

void DownloaderFeature::OnWebRequestComplete(RequestHolder holder) {
    IGetRequest& request = *holder.request;
    if (!request.Data() && request.LostRetriesCount() >= 1) return Enqueue(_webQueue, std::move(holder));
    DiskCacheWorker(request).SaveDataToDisk();
    holder.tcs.TrySetResult(request.Data());
}

std::shared_ptr<IFeature> DownloaderFeatureInstaller::Create() {
    auto feature = std::make_shared<DownloaderFeature>();
    DI::Bind<IDownloaderFeature>(feature);
    return feature;
}

void DownloaderFeatureInstaller::Dispose() {
    DI::Unbind<IDownloaderFeature>();
}

}  // namespace Orvane
