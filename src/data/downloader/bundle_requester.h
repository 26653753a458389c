// The request for a picture's bundle. A new update time gives a new cache file.
#pragma once

#include "data/downloader/get_request.h"

namespace Orvane {

class BundleRequester final : public PlainGetRequest {
public:
    BundleRequester(std::string matchTypeID, std::int64_t updatedAt);

    // An id that is not safe in a path leaves every address empty.
    void MakeAddresses() override;

    static const char* GetPlatformDependentBundleName(bool isHighQuality);

private:
    std::string _matchTypeID;
    std::int64_t _updatedAt;
    std::string _bundlesFolder;
};

}  // namespace Orvane
