/*
 * Builds the web and cache addresses of an avatar from a server path, once its leading slashes are
 * gone.
 */
#include "game/shared/requests/avatar_requester.h"

#include <algorithm>

#include "frame/storage/safe_path.h"
#include "frame/utils/guid.h"
#include "game/shared/requests/content_paths.h"

namespace Tindra {
namespace {

constexpr float cPriority = 0.1f;
constexpr const char* cAvatars = "avatars";

}  // namespace

AvatarRequester::AvatarRequester(std::string url) : PlainGetRequest(cPriority), _url(std::move(url)) {
    _url.erase(0, _url.find_first_not_of('/'));
    // For "/users/abc" the hash is "abc". A path with no slash left, or with two or more, gets a
    // new GUID instead.
    _hash = std::ranges::count(_url, '/') == 1 ? _url.substr(_url.find('/') + 1) : Orvane::NewGuid();
    MakeAddresses();
}

void AvatarRequester::MakeAddresses() {
    if (!Orvane::SafePath::IsRelative(_url)) return;
    _addresses.web = ContentPaths::WebAddress("login/" + _url);
    _addresses.cache = ContentPaths::CacheFile(cAvatars, _hash);
}

}  // namespace Tindra
