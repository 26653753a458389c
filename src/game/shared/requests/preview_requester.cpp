/*
 * Describes the download of a picture's preview and decides whether it is still wanted. The plain
 * and the coloured request share one web address and differ only in the cache folder, which the
 * constructor picks. IsRequired must run before the addresses are used, since it builds them.
 */
#include "game/shared/requests/preview_requester.h"

#include <fmt/format.h>

#include "frame/app/app_data.h"
#include "frame/storage/safe_path.h"
#include "game/shared/requests/content_paths.h"

namespace Tindra {
namespace {

using Orvane::CurrentAppData;

constexpr float cPriority = 0.5f;

// Shared by the request and by ColoredFile, so both arrive at the same path. Picture "cat" updated
// at 5 is stored as "cat_5", and a newer update time gives a new name, which leaves the old copy
// unused.
std::filesystem::path FileIn(const std::string& folder, const std::string& matchTypeID,
                             std::int64_t updatedAt) {
    return ContentPaths::CacheFile(folder, fmt::format("{0}_{1}", matchTypeID, updatedAt));
}

}  // namespace

PreviewRequester::PreviewRequester(std::string matchTypeID, std::int64_t updatedAt, Predicate fnIsRequired,
                                   bool isColored)
    : PlainGetRequest(cPriority),
      _matchTypeID(std::move(matchTypeID)),
      _updatedAt(updatedAt),
      _fnIsRequired(std::move(fnIsRequired)),
      _cacheFolder(isColored ? CurrentAppData().PreviewsColoredFolder() : CurrentAppData().PreviewsFolder()) {
}

std::filesystem::path PreviewRequester::ColoredFile(const std::string& matchTypeID, std::int64_t updatedAt) {
    return FileIn(CurrentAppData().PreviewsColoredFolder(), matchTypeID, updatedAt);
}

bool PreviewRequester::IsRequired() {
    MakeAddresses();
    try {
        return !_fnIsRequired || _fnIsRequired(_matchTypeID);
    } catch (const std::exception&) {
        // A predicate that throws counts as a yes, so its failure does not cost the player the
        // preview.
        return true;
    }
}

void PreviewRequester::MakeAddresses() {
    if (!Orvane::SafePath::IsSegment(_matchTypeID)) return;
    _addresses.web = ContentPaths::WebAddress(
        fmt::format("{0}/{1}/preview.png", CurrentAppData().BundlesFolder(), _matchTypeID));
    _addresses.cache = FileIn(_cacheFolder, _matchTypeID, _updatedAt);
}

void PreviewRequester::SetResult(std::uint32_t code, bool isSuccess, Orvane::FileData data) {
    // Cleared before the base class handles the result. From then on IsRequired answers true, and
    // whatever the predicate captured is released.
    _fnIsRequired = nullptr;
    PlainGetRequest::SetResult(code, isSuccess, std::move(data));
}

}  // namespace Tindra
