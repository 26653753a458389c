// The request for a picture's preview, plain or coloured with the player's progress.
#pragma once

#include <functional>

#include "data/downloader/get_request.h"

namespace Tindra {

// The coloured file is written by the colouring scene. Without one, the plain preview is stored in its place.
class PreviewRequester final : public Orvane::PlainGetRequest {
public:
    using Predicate = std::function<bool(const std::string& matchTypeID)>;

    // Without a predicate the preview is always wanted.
    PreviewRequester(std::string matchTypeID, std::int64_t updatedAt, Predicate fnIsRequired, bool isColored);

    // Where the colouring scene is to write. Empty for an id that is not safe in a path.
    static std::filesystem::path ColoredFile(const std::string& matchTypeID, std::int64_t updatedAt);

    // The addresses are made here, not in the constructor.
    bool IsRequired() override;
    void MakeAddresses() override;
    // Once an attempt has been made, the request is seen through.
    void SetResult(std::uint32_t code, bool isSuccess, Orvane::FileData data) override;

private:
    std::string _matchTypeID;
    std::int64_t _updatedAt;
    Predicate _fnIsRequired;
    std::string _cacheFolder;
};

}  // namespace Tindra
