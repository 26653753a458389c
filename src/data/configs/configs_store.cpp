/*
 * Gathers one copy of each registered table in _configsCache and keeps downloaded copies on disk.
 * A load walks the accessor's descriptors, so tables must be registered before it, and it tries
 * the sources of a table in turn until a copy passes a trial parse. A table that no source can
 * supply is stored with cInvalidConfigCrc instead of stopping the load. Downloads then replace
 * entries one by one, and a gap that remains becomes an exception only in the check that both
 * forms of Init make.
 */
#include "data/configs/configs_store.h"

#include "data/configs/config_files.h"
#include "data/configs/configs_accessor.h"
#include "engine/core/type_name.h"
#include "engine/log/logger.h"
#include "frame/app/app_settings.h"
#include "frame/storage/compression_utils.h"
#include "frame/storage/io_utils.h"
#include "frame/storage/resources_utils.h"
#include "platform/folders.h"

namespace Orvane {
namespace {
const Engine::Logger cLog{"AppConfigsCacher"};
}

using AppConfigsCacherConstants::cInvalidConfigCrc;
using ClientProto::ConfigCrcEntry;

std::filesystem::path ConfigsStore::PersistentPath() const {
    return Platform::Get<Platform::Folders>().data / _subPath;
}

void ConfigsStore::LoadConfigsFromCache() {
    _configsCache.clear();
    for (const auto& [configId, descriptor] : Accessor().ConfigDescriptions()) LoadConfigFromCache(configId);
}

// An entry already in memory is returned as it is, even if it only marks missing data.
// LoadConfigsFromCache clears the cache first, which is what makes the files be read again.
const ConfigCrcEntry& ConfigsStore::LoadConfigFromCache(int configId) {
    if (_configsCache.contains(configId)) return _configsCache.at(configId);
    auto stored = ReadStored(ConfigFiles::OverrideFolder(), configId);
    if (!stored && AppSettings::Instance().TransportType == eTransportTypes::Online) {
        stored = ReadStored(PersistentPath(), configId);
    }
    return _configsCache[configId] = stored ? std::move(*stored) : ReadShipped(configId);
}

// An absent file and one that fails to decode or parse both give nullopt, so the caller moves on
// to its next source.
std::optional<ConfigCrcEntry> ConfigsStore::ReadStored(const std::filesystem::path& folder,
                                                       int configId) const {
    try {
        const auto file = ConfigFiles::FileOf(folder, configId);
        if (IOUtils::IsFileExist(file)) return DecodeChecked(configId, IOUtils::ReadTextFile(file));
    } catch (const std::exception&) {
        cLog.Debug("try load external cached config data for '{0}' in system '{1}'.", configId, SystemName());
    }
    return std::nullopt;
}

ConfigCrcEntry ConfigsStore::ReadShipped(int configId) const {
    try {
        const std::string path = ConfigFiles::FileOf(_subPath, configId).generic_string();
        const auto text = ResourcesUtils::ReadTextFile(path);
        if (!text) throw std::runtime_error("There is no resource " + path);
        return DecodeChecked(configId, *text);
    } catch (const std::exception& error) {
        cLog.Error("Was error when try load local cached config data for '{0}' in system '{1}'.", configId,
                   SystemName());
        cLog.Error(error.what());
    }
    // The marker is cached like any other entry, so the remaining tables still load and a download
    // can replace it before CheckError looks.
    ConfigCrcEntry missing;
    missing.set_crc(cInvalidConfigCrc);
    return missing;
}

ConfigCrcEntry ConfigsStore::DecodeChecked(int configId, std::string_view text) const {
    ConfigCrcEntry entry = ConfigFiles::Decode(text);
    RequireParsable(configId, entry.configdata());
    return entry;
}

// Nothing is kept from this parse; it matters for the exception that the callers catch. An id
// without a descriptor passes unparsed.
void ConfigsStore::RequireParsable(int configId, const std::string& configData) const {
    if (const auto* descriptor = Accessor().GetConfigDescriptor(configId)) descriptor->ParseBytes(configData);
}

void ConfigsStore::CheckError() const {
    for (const auto& [configId, entry] : _configsCache) {
        if (entry.crc() != cInvalidConfigCrc) continue;
        throw std::runtime_error(
            fmt::format("configsCache '{0}' after update from server still has null data! In system '{1}'.",
                        configId, SystemName()));
    }
}

// The check has to follow the update, so that a download can fill a gap: an entry marked
// 0xFFFFFFFF that is replaced by a table with checksum 5 no longer throws.
void ConfigsStore::Init(const std::vector<FreshConfig>& freshConfigs) {
    UpdateConfigsData(freshConfigs);
    CheckError();
}

void ConfigsStore::UpdateConfigsData(const std::vector<FreshConfig>& freshConfigs) {
    try {
        IOUtils::CreateDirectory(PersistentPath());
    } catch (const std::exception& error) {
        cLog.Error(error, "Was error when try create directory for cached configs data in system '{0}'.",
                   SystemName());
    }
    for (const FreshConfig& fresh : freshConfigs) Update(fresh);
}

void ConfigsStore::Update(const FreshConfig& fresh) {
    const int configId = static_cast<int>(fresh.id);
    ConfigCrcEntry entry;
    // A failure here returns before anything is stored, so the entry in memory and the file on
    // disk both stay as they were.
    try {
        entry.set_crc(fresh.crc);
        entry.set_configdata(CompressionUtils::DecompressFromZip(fresh.payload));
        RequireParsable(configId, entry.configdata());
    } catch (const std::exception& error) {
        cLog.Error(error, "Downloaded config '{0}' in system '{1}' is unreadable, keeping the old one.",
                   configId, SystemName());
        return;
    }
    try {
        IOUtils::WriteTextFile(ConfigFiles::FileOf(PersistentPath(), configId), ConfigFiles::Encode(entry),
                               Engine::Durability::CacheOnly);
    } catch (const std::exception& error) {
        cLog.Error(error, "Was error when try save cached config data for config '{0}' in system '{1}'.",
                   configId, SystemName());
    }
    // Reached even when the save failed, so the new table is used in memory either way. The move
    // comes last because Encode still reads the entry.
    _configsCache[configId] = std::move(entry);
}

std::string ConfigsStore::SystemName() const {
    // For a reference to a polymorphic class, typeid gives the type of the actual object, so
    // messages name the concrete accessor.
    const ConfigsAccessor& accessor = Accessor();
    return Engine::TypeName(typeid(accessor));
}

}  // namespace Orvane
