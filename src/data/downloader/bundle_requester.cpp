#include "data/downloader/bundle_requester.h"

#include <fmt/format.h>

#include "frame/app/app_data.h"
#include "frame/storage/safe_path.h"
#include "platform/folders.h"

namespace Orvane {
namespace {

// Ahead of every preview and cover: the player is waiting for this one.
constexpr float cBundlePriority = 10;

// Puts nothing in between, but an address without a path has the path "/".
std::string AppendToPath(const std::string& address, const std::string& suffix) {
    const auto pathEnd = std::min(address.find_first_of("?#"), address.size());
    const auto authority = address.find("://");
    const bool hasPath = authority == std::string::npos || address.find('/', authority + 3) < pathEnd;
    return std::string(address).insert(pathEnd, hasPath ? suffix : "/" + suffix);
}

}  // namespace

BundleRequester::BundleRequester(std::string matchTypeID, std::int64_t updatedAt)
    : PlainGetRequest(cBundlePriority),
      _matchTypeID(std::move(matchTypeID)),
      _updatedAt(updatedAt),
      _bundlesFolder(CurrentAppData().BundlesFolder()) {
    MakeAddresses();
}

const char* BundleRequester::GetPlatformDependentBundleName(bool isHighQuality) {
    return isHighQuality ? "bundleAndroid" : "bundleAndroid_small";
}

void BundleRequester::MakeAddresses() {
    using namespace SafePath;
    if (!IsSegment(_matchTypeID)) return;
    const IAppData& app = CurrentAppData();
    const auto& folders = Platform::Get<Platform::Folders>();

    const char* bundleName = GetPlatformDependentBundleName(app.IsHighQualityDevice());
    _addresses.web =
        AppendToPath(app.CDNAddress(), fmt::format("{0}/{1}/{2}", _bundlesFolder, _matchTypeID, bundleName));
    _addresses.local =
        folders.content / "MatchBundles" / (_matchTypeID + "_" + GetPlatformDependentBundleName(false));
    const std::string cacheName = fmt::format("{0}_{1}", _matchTypeID, _updatedAt);
    _addresses.cache =
        Join(folders.data, {Id(app.UserID()), Relative(_bundlesFolder), Id(cacheName)}).value_or("");
}

}  // namespace Orvane
