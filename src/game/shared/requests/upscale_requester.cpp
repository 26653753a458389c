/*
 * Builds the web address of a picture's upscaled image, and sets no cache path.
 */
#include "game/shared/requests/upscale_requester.h"

#include <fmt/format.h>

#include "frame/app/app_data.h"
#include "frame/storage/safe_path.h"
#include "game/shared/requests/content_paths.h"

namespace Tindra {
namespace {

constexpr float cPriority = 0.5f;

}  // namespace

UpscaleRequester::UpscaleRequester(std::string matchTypeID)
    : PlainGetRequest(cPriority), _matchTypeID(std::move(matchTypeID)) {
    MakeAddresses();
}

void UpscaleRequester::MakeAddresses() {
    // An id that is not a single path segment must not enter the URL, so the web address then
    // stays unset.
    if (!Orvane::SafePath::IsSegment(_matchTypeID)) return;
    _addresses.web = ContentPaths::WebAddress(
        fmt::format("{0}/{1}/upscaled.png", Orvane::CurrentAppData().BundlesFolder(), _matchTypeID));
}

}  // namespace Tindra
