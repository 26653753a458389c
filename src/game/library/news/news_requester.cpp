/*
 * Prepares a news download: cleans the address, derives a name for the cache file, and then builds
 * the web and cache addresses from the two.
 */
#include "game/library/news/news_requester.h"

#include "frame/app/app_data.h"
#include "frame/app/app_single_point.h"
#include "frame/utils/guid.h"
#include "frame/utils/split.h"
#include "game/shared/requests/content_paths.h"

namespace Tindra {
namespace {

constexpr float cPriority = 1;

}  // namespace

NewsRequester::NewsRequester(std::string url, const std::string& newsTypeID)
    : PlainGetRequest(cPriority), _url(std::move(url)) {
    // Must precede `IsAbsolute` and the split, which read the cleaned address.
    _url.erase(0, _url.find_first_not_of('/'));
    const std::vector<std::string> parts = Orvane::Split(_url, '/');
    // "a/b.png" is named "b.png" plus the type, as is a longer absolute address; a relative
    // "a/b/c.png" gets a fresh identifier, so its cache file differs for each request.
    const bool isNamed = parts.size() == 2 || (parts.size() > 2 && IsAbsolute());
    _hash = isNamed ? parts.back() + newsTypeID : Orvane::NewGuid();
    MakeAddresses();
}

void NewsRequester::MakeAddresses() {
    _addresses.web =
        IsAbsolute() ? _url : ContentPaths::WebAddress(Orvane::CurrentAppData().NewsFolder() + "/" + _url);
    _addresses.cache = ContentPaths::CacheFile("news", _hash);
}

}  // namespace Tindra
