// Reads and writes one request's cache file. Failures are logged, and count as a miss.
#pragma once

#include "data/downloader/get_request.h"

namespace Orvane {

class DiskCacheWorker final {
public:
    explicit DiskCacheWorker(IGetRequest& request) : _request(request) {}

    // Gives the request its cached file, or else its shipped copy, if there is either.
    void HandleRequest();
    void SaveDataToDisk() const;

private:
    enum class Form { Plain, Scrambled, Wrapped };

    Form CacheForm() const;
    void Read(const std::filesystem::path& file, Form form);
    void Write(std::string_view bytes) const;

    IGetRequest& _request;
};

}  // namespace Orvane
