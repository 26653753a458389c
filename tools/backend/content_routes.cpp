/*
 * Hands out the server's published tables and translations, and its clock. The metadata handlers
 * give a version and a crc for each item, and the two fetching handlers return the bytes of the
 * items named in the query. All of them only read the server's content.
 */
#include "backend/routes.h"
#include "backend/server.h"
#include "config_common/gateway.pb.h"
#include "frame/storage/compression_utils.h"
#include "frame/utils/parse_int.h"
#include "loc/loc.pb.h"

namespace Tindra::Backend {
namespace {

using config_common::QueryParameters;
using Orvane::CompressionUtils::CompressToZip;

// One unknown key refuses the whole request, even if the other items exist. The result refers into
// the map, so it is copied only where a response takes it.
template <class Key>
const std::string& BytesOf(const std::map<Key, PublishedItem>& items, const Key& key) {
    if (!items.contains(key)) throw Refusal{cNotFound};
    return items.at(key).bytes;
}

configs::GetTimeResponse GetTime(const Call&, const configs::GetTimeRequest&) {
    configs::GetTimeResponse response;
    response.set_time(UnixTimeMs());
    return response;
}

configs::GetMetadataResponse GetConfigMetadata(const Call& call, const configs::GetMetadataRequest&) {
    // A copy, so that filling in the crcs leaves the published metadata as it was.
    auto response = call.server.Content().metadata;
    for (const auto& [id, table] : call.server.Content().tables) (*response.mutable_crcs())[id] = table.crc;
    return response;
}

configs::GetConfigResponse GetConfig(const Call& call, const QueryParameters&) {
    configs::GetConfigResponse response;
    // The whole list of values is compared, so "compress=1", or "compress=true" given twice,
    // yields plain bytes.
    response.set_iscompressed(call.request.QueryValues("compress") == std::vector<std::string>{"true"});
    for (const std::string& id : call.request.QueryValues("items")) {
        auto& item = *response.add_items();
        // Text that is no number becomes id 0, which is then looked up like any other id.
        item.set_id(static_cast<std::uint32_t>(Orvane::ParseInt(id).value_or(0)));
        const std::string& bytes = BytesOf(call.server.Content().tables, item.id());
        item.set_payload(response.iscompressed() ? CompressToZip(bytes) : bytes);
    }
    return response;
}

loc::GetMetadataResponse GetTranslationsMetadata(const Call& call, const loc::GetMetadataRequest&) {
    loc::GetMetadataResponse response;
    response.set_version(call.server.Content().metadata.version());
    for (const auto& [name, set] : call.server.Content().translations)
        (*response.mutable_crcs())[name] = set.crc;
    return response;
}

// Always zipped, unlike GetConfig. A name asked for twice fills the same map entry.
loc::GetTranslationsResponse GetTranslations(const Call& call, const QueryParameters&) {
    loc::GetTranslationsResponse response;
    for (const std::string& name : call.request.QueryValues("items"))
        (*response.mutable_locales())[name] =
            CompressToZip(BytesOf(call.server.Content().translations, name));
    return response;
}

}  // namespace

void AddContentRoutes(Router& router) {
    router.Add("/configs/GetTime", GetTime);
    router.Add("/configs/GetMetadata", GetConfigMetadata);
    router.Add("/configs/GetConfig", GetConfig);
    router.Add("/loc/GetMetadata", GetTranslationsMetadata);
    router.Add("/loc/GetTranslations", GetTranslations);
}

}  // namespace Tindra::Backend
