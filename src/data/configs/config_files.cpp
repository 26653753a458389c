/*
 * Builds the paths of tables on disk and converts an entry to and from file text.
 */
#include "data/configs/config_files.h"

#include "client_config_crc/config_crc.pb.h"
#include "frame/storage/hidden_helpers.h"
#include "platform/folders.h"
#include "protocol/message_json.h"

namespace Orvane::ConfigFiles {

std::filesystem::path OverrideFolder() {
    return Platform::Get<Platform::Folders>().data / "RemoteConfig" / "Configs";
}

std::filesystem::path FileOf(const std::filesystem::path& folder, int configId) {
    // The name has no extension: id 3 gives "3" inside the folder.
    return folder / std::to_string(configId);
}

std::string Encode(const ClientProto::ConfigCrcEntry& entry) {
    return HiddenHelpers::Hide(MessageToJson(entry));
}

ClientProto::ConfigCrcEntry Decode(std::string_view text) {
    // Undoes Encode in reverse order, since the text is JSON only after Unhide.
    auto entry = MessageFromJson<ClientProto::ConfigCrcEntry>(HiddenHelpers::Unhide(text));
    if (!entry) throw std::runtime_error("Malformed config file");
    // Dereferencing gives an lvalue, so without the move the entry and its table bytes would be
    // copied.
    return std::move(*entry);
}

}  // namespace Orvane::ConfigFiles
