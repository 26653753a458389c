// The downloader: a queue for the disk and one for the web, each served by priority.
#pragma once

#include <array>
#include <map>

#include "data/downloader/downloader_interface.h"
#include "data/downloader/http_download_job.h"
#include "frame/features/feature.h"
#include "frame/utils/float_comparer_desc.h"

namespace Orvane {

class DownloaderFeature final : public Feature, public IDownloaderFeature {
public:
    static constexpr int cPoolSize = 3;

    Engine::Task<FileData> GetObject(std::shared_ptr<IGetRequest> request) override;
    void Update() override;

private:
    // Equal priorities keep their order of arrival.
    using Queue = std::multimap<float, RequestHolder, FloatComparerDesc>;

    static void Enqueue(Queue& queue, RequestHolder holder);
    // None if the queue is empty, or if its first request is no longer required and so has been ended.
    static std::optional<RequestHolder> TakeRequired(Queue& queue);

    void StepDisk();
    void StepWeb();
    void OnWebRequestComplete(RequestHolder holder);

    Queue _diskQueue;
    Queue _webQueue;
    std::array<HttpDownloadJob, cPoolSize> _jobs;
};

class DownloaderFeatureInstaller final : public FeatureInstaller {
public:
    std::shared_ptr<IFeature> Create() override;
    void Dispose() override;
};

}  // namespace Orvane
