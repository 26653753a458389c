/*
 * Builds the addresses of a pack's cover in one of three sizes. A pack id that is not a valid path
 * segment leaves both unset.
 */
#include "game/shared/requests/pack_preview_requester.h"

#include <array>

#include <fmt/format.h>

#include "frame/app/app_data.h"
#include "frame/storage/safe_path.h"
#include "game/shared/requests/content_paths.h"

namespace Tindra {
namespace {

constexpr float cPriority = 0.1f;
constexpr const char* cPacks = "packs";
// Indexed by the value of PackPreviewSize, so the order must follow the enum. A value outside it
// makes at() throw.
constexpr std::array cSizeNames{"mini", "medium", "big"};

}  // namespace

PackPreviewRequester::PackPreviewRequester(std::string packId, PackPreviewSize size)
    : PlainGetRequest(cPriority), _packId(std::move(packId)), _size(size) {
    MakeAddresses();
}

void PackPreviewRequester::MakeAddresses() {
    if (!Orvane::SafePath::IsSegment(_packId)) return;
    const char* size = cSizeNames.at(static_cast<std::size_t>(_size));
    _addresses.web = ContentPaths::WebAddress(
        fmt::format("{0}/{1}/preview_{2}.jpg", Orvane::CurrentAppData().PacksFolder(), _packId, size));
    // The size is part of the name, so "mini12" and "big12" are separate files for pack "12".
    _addresses.cache = ContentPaths::CacheFile(cPacks, size + _packId);
}

}  // namespace Tindra
