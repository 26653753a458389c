// The request for a picture's full-size image, which is never cached.
#pragma once

#include "data/downloader/get_request.h"

namespace Tindra {

class UpscaleRequester final : public Orvane::PlainGetRequest {
public:
    explicit UpscaleRequester(std::string matchTypeID);

    void MakeAddresses() override;

private:
    std::string _matchTypeID;
};

}  // namespace Tindra
