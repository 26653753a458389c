// The request for a news image.
#pragma once

#include <string>

#include "data/downloader/get_request.h"

namespace Tindra {

class NewsRequester final : public Orvane::PlainGetRequest {
public:
    // The address is absolute, or relative to the content server's news folder.
    NewsRequester(std::string url, const std::string& newsTypeID);

    void MakeAddresses() override;

private:
    bool IsAbsolute() const { return _url.starts_with("http"); }

    std::string _url;
    std::string _hash;
};

}  // namespace Tindra
