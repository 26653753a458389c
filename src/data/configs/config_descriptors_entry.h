// One registered table: its name, its parser, and what to do with the parsed message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "data/configs/config_descriptors.h"

namespace Orvane {

struct ConfigStream {
    std::string bytes;
    std::uint32_t crc = 0;
};

class ConfigDescriptorsEntryBase {
public:
    // `prototype` is the default instance of the table's message.
    ConfigDescriptorsEntryBase(std::string configName, const ProtoMessage& prototype)
        : _configName(std::move(configName)), _prototype(prototype) {}
    virtual ~ConfigDescriptorsEntryBase() = default;

    const std::string& ConfigName() const { return _configName; }

    // These two change no accessor, and throw std::runtime_error for what is not this table.
    ConfigPtr<ProtoMessage> ParseJson(std::string_view json) const;
    ConfigPtr<ProtoMessage> ParseBytes(std::string_view buffer) const;

    // A JSON file's table in binary, with the checksum of the text. None, after a log line, on any failure.
    std::optional<ConfigStream> GetBinaryStreamFromFile(const std::filesystem::path& path) const;

    virtual void Add(std::unique_ptr<IConfigDescriptor> descriptor) = 0;
    virtual void ParseSubItems(std::string_view buffer) const = 0;

private:
    std::string _configName;
    const ProtoMessage& _prototype;
};

// Runs its descriptors, in order, on one parse of the table.
class ConfigDescriptorsEntry final : public ConfigDescriptorsEntryBase {
public:
    using ConfigDescriptorsEntryBase::ConfigDescriptorsEntryBase;

    void Add(std::unique_ptr<IConfigDescriptor> descriptor) override;
    void ParseSubItems(std::string_view buffer) const override;

private:
    std::vector<std::unique_ptr<IConfigDescriptor>> _descriptors;
};

// Stores the whole table, and so takes no descriptors.
class ConfigDescriptorEntry_Single final : public ConfigDescriptorsEntryBase {
public:
    using Store = std::function<void(const ConfigPtr<ProtoMessage>&)>;

    ConfigDescriptorEntry_Single(std::string configName, const ProtoMessage& prototype, Store store)
        : ConfigDescriptorsEntryBase(std::move(configName), prototype), _store(std::move(store)) {}

    void Add(std::unique_ptr<IConfigDescriptor> descriptor) override;
    void ParseSubItems(std::string_view buffer) const override { _store(ParseBytes(buffer)); }

private:
    Store _store;
};

}  // namespace Orvane
