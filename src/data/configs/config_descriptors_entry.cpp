/*
 * Turns the JSON or binary form of a table into a message and passes it to the accessor's
 * descriptors. New messages come from the prototype, so the parsers need not know the concrete
 * class.
 */
#include "data/configs/config_descriptors_entry.h"

#include <google/protobuf/message.h>

#include "engine/log/logger.h"
#include "frame/storage/crc_generate_utils.h"
#include "frame/storage/io_utils.h"
#include "protocol/message_json.h"

namespace Orvane {
namespace {
const Engine::Logger cLog{"ConfigDescriptorsEntryBase"};
}

ConfigPtr<ProtoMessage> ConfigDescriptorsEntryBase::ParseJson(std::string_view json) const {
    std::shared_ptr<ProtoMessage> table(_prototype.New());
    if (!ReadMessageJson(json, *table)) throw std::runtime_error("Malformed JSON of config " + _configName);
    return table;
}

ConfigPtr<ProtoMessage> ConfigDescriptorsEntryBase::ParseBytes(std::string_view buffer) const {
    std::shared_ptr<ProtoMessage> table(_prototype.New());
    if (!ReadMessageBytes(buffer, *table))
        throw std::runtime_error("Malformed data of config " + _configName);
    return table;
}

std::optional<ConfigStream> ConfigDescriptorsEntryBase::GetBinaryStreamFromFile(
    const std::filesystem::path& path) const {
    try {
        const std::string json = IOUtils::ReadTextFile(path);
        // The checksum covers the JSON text, not the binary: a change of spacing alone alters the
        // crc while the bytes stay the same.
        return ConfigStream{MessageToBytes(*ParseJson(json)), CrcGenerateUtils::Compute(json)};
    } catch (const std::exception& error) {
        cLog.Fatal(error, "Error in reading config data for '{0}' by path '{1}'.", _configName, path);
        return std::nullopt;
    }
}

void ConfigDescriptorsEntry::Add(std::unique_ptr<IConfigDescriptor> descriptor) {
    // The order of adding matters: where two descriptors write the same key, the later one wins.
    _descriptors.push_back(std::move(descriptor));
}

void ConfigDescriptorsEntry::ParseSubItems(std::string_view buffer) const {
    // Parsed outside the try, so malformed data throws before any descriptor has run.
    const auto table = ParseBytes(buffer);
    try {
        // There is no rollback: if the third descriptor throws, what the first two stored remains
        // in the accessor.
        for (const auto& descriptor : _descriptors) descriptor->Parse(table);
    } catch (const std::exception&) {
        cLog.Fatal("Error in parsing binary stream data for config '{0}'.", ConfigName());
        throw;
    }
}

void ConfigDescriptorEntry_Single::Add(std::unique_ptr<IConfigDescriptor>) {
    throw std::logic_error("Config " + ConfigName() + " is stored whole and takes no descriptors");
}

}  // namespace Orvane
