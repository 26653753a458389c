// The request for a pack's cover.
#pragma once

#include "data/downloader/get_request.h"

namespace Tindra {

enum class PackPreviewSize { mini = 0, medium = 1, big = 2 };

class PackPreviewRequester final : public Orvane::PlainGetRequest {
public:
    PackPreviewRequester(std::string packId, PackPreviewSize size);

    void MakeAddresses() override;

private:
    std::string _packId;
    PackPreviewSize _size;
};

}  // namespace Tindra
