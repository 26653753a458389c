// Fetches files from the content server, through a cache on disk.
#pragma once

#include <memory>

#include "data/downloader/get_request.h"
#include "engine/tasks/task.h"

namespace Orvane {

class IDownloaderFeature {
public:
    virtual ~IDownloaderFeature() = default;

    // No data when every attempt failed or the file is no longer required. The request stays queued even if
    // its caller is gone, so its `IsRequired` must be safe to ask then.
    virtual Engine::Task<FileData> GetObject(std::shared_ptr<IGetRequest> request) = 0;

    // Once a frame: one look in the cache, and at most one new download.
    virtual void Update() = 0;
};

}  // namespace Orvane
