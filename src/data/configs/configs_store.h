// The bytes and checksum of every table of one set, and the files they are kept in.
#pragma once

#include <cstdint>
#include <filesystem>

#include "client_config_crc/config_crc.pb.h"
#include "data/configs/config_types.h"

namespace Orvane {

class ConfigsAccessor;

namespace AppConfigsCacherConstants {
// The checksum of a table of which there is no data.
constexpr std::uint32_t cInvalidConfigCrc = 0xFFFFFFFF;
}  // namespace AppConfigsCacherConstants

// A table as the server delivers it.
struct FreshConfig {
    std::uint32_t id = 0;
    std::uint32_t crc = 0;
    std::string payload;  // gzip
};

class ConfigsStore {
public:
    virtual ~ConfigsStore() = default;

    // In the accessor's order of registration.
    const ConfigEntries& ConfigsCache() const { return _configsCache; }
    // Where downloaded tables are kept.
    std::filesystem::path PersistentPath() const;

    // The first copy that parses: the override, the downloaded one (online only), the shipped one.
    const ClientProto::ConfigCrcEntry& LoadConfigFromCache(int configId);

    // Throws std::runtime_error if some table has no data.
    void Init() const { CheckError(); }
    // Takes each table that parses, in memory and on disk, and then does the same check.
    void Init(const std::vector<FreshConfig>& freshConfigs);

protected:
    // The set's folder, both among the resources and in the data folder.
    std::string _subPath;

    void LoadConfigsFromCache();

private:
    // The current one, which must exist.
    virtual const ConfigsAccessor& Accessor() const = 0;

    std::string SystemName() const;
    void CheckError() const;
    void RequireParsable(int configId, const std::string& configData) const;
    ClientProto::ConfigCrcEntry DecodeChecked(int configId, std::string_view text) const;
    std::optional<ClientProto::ConfigCrcEntry> ReadStored(const std::filesystem::path& folder,
                                                          int configId) const;
    ClientProto::ConfigCrcEntry ReadShipped(int configId) const;
    void UpdateConfigsData(const std::vector<FreshConfig>& freshConfigs);
    void Update(const FreshConfig& fresh);

    ConfigEntries _configsCache;
};

}  // namespace Orvane
