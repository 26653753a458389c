/*
 * Turns a profile message into a file and back through two layers: the profile's JSON is placed in
 * a versioned ClientSavedPdata record, whose own JSON then goes through HiddenHelpers. Read undoes
 * the layers in reverse order and turns a failure in any of them into a renamed file and a false
 * result. Write lets its failures reach the caller.
 */
#include "data/profiles/pdata_file.h"

#include "client_configs_crc/client_saved_pdata.pb.h"
#include "engine/log/logger.h"
#include "frame/storage/hidden_helpers.h"
#include "frame/storage/io_utils.h"
#include "frame/storage/persistent_utils.h"
#include "protocol/message_json.h"

namespace Orvane::PdataFile {
namespace {

namespace fs = std::filesystem;

const Engine::Logger cLog{"PdataFile"};

constexpr std::uint32_t cClientPdataVersion = 1;

void Decode(std::string_view content, ProtoMessage& profile) {
    const auto saved = MessageFromJson<ClientProto::ClientSavedPdata>(HiddenHelpers::Unhide(content));
    // Write stores version 1, so 0, which is what protobuf gives for a field that was not set,
    // means that the record did not come from there.
    if (!saved || saved->version() == 0) throw std::runtime_error("Not a saved profile");
    if (!ReadMessageJson(saved->pdatastream(), profile)) throw std::runtime_error("Malformed profile");
}

void SetAside(const fs::path& file) {
    const auto numbered = [&](int number) {
        return fs::path(file).concat(fmt::format(".unreadable-{0}", number));
    };
    int number = 1;
    // Takes the first free number, so earlier copies survive: with -1 and -2 present the file
    // becomes -3. Passing an error code keeps exists from throwing; an error reads as "not there"
    // and ends the search.
    for (std::error_code ignored; fs::exists(numbered(number), ignored);) ++number;
    PersistentUtils::Move(file, numbered(number), false);
}

}  // namespace

bool Read(const fs::path& file, ProtoMessage& profile) {
    try {
        const auto content = IOUtils::ReadBinaryFile(file);
        if (content) Decode(*content, profile);
        // A missing file is no failure: it gives false without a log entry or a rename.
        return content.has_value();
    } catch (const std::exception& error) {
        cLog.Error(error, "failed to read {0}, setting it aside", file.filename().string());
        SetAside(file);
        return false;
    }
}

void Write(const fs::path& file, const ProtoMessage& profile) {
    ClientProto::ClientSavedPdata saved;
    saved.set_version(cClientPdataVersion);
    saved.set_pdatastream(MessageToJson(profile));
    IOUtils::WriteTextFile(file, HiddenHelpers::Hide(MessageToJson(saved)));
}

}  // namespace Orvane::PdataFile
