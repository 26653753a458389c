// The request for a player's avatar.
#pragma once

#include "data/downloader/get_request.h"

namespace Tindra {

class AvatarRequester final : public Orvane::PlainGetRequest {
public:
    // Only a path of the form "folder/file" is ever found in the cache again.
    explicit AvatarRequester(std::string url);

    void MakeAddresses() override;

private:
    std::string _url;
    std::string _hash;
};

}  // namespace Tindra
