/*
 * Connects table ids to the descriptors that parse them. Tables must be registered before Init,
 * which hands the bytes of each stored entry to the descriptor of the same id and calls OnInit
 * once all have been parsed. Registration fills both maps together, so a name leads to an id and
 * the id to its descriptor.
 */
#include "data/configs/configs_accessor.h"

#include "client_config_crc/config_crc.pb.h"
#include "engine/log/logger.h"

namespace Orvane {
namespace {
const Engine::Logger cLog{"ConfigsAccessor"};
}

const ConfigDescriptorsEntryBase* ConfigsAccessor::GetConfigDescriptor(int configId) const {
    const auto found = _configDescriptions.find(configId);
    return found == _configDescriptions.end() ? nullptr : found->second.get();
}

void ConfigsAccessor::Init(const ConfigEntries& configsData) {
    for (const auto& [configId, entry] : configsData) LoadConfig(configId, entry.configdata());
    OnInit();
}

void ConfigsAccessor::LoadConfig(int configId, std::string_view buffer) {
    if (const auto* entry = GetConfigDescriptor(configId)) {
        entry->ParseSubItems(buffer);
    } else {
        cLog.Warn("Not found descriptor for config: {0}", configId);
    }
}

// The first call for an id fixes its name and prototype; later calls ignore theirs and get the
// same entry, so several descriptors can read one table.
ConfigDescriptorsEntryBase& ConfigsAccessor::EntryFor(int configId, std::string configName,
                                                      const ProtoMessage& prototype) {
    if (!_configDescriptions.contains(configId)) {
        AddConfigDescription(configId,
                             std::make_unique<ConfigDescriptorsEntry>(std::move(configName), prototype));
    }
    return *_configDescriptions.at(configId);
}

void ConfigsAccessor::AddConfigDescription(int configId,
                                           std::unique_ptr<ConfigDescriptorsEntryBase> descriptorEntry) {
    // The name is claimed first, so a name already taken throws before any descriptor is added.
    if (!_configNameToIdMap.try_emplace(descriptorEntry->ConfigName(), configId).second) {
        throw std::logic_error("Two configs are named " + descriptorEntry->ConfigName());
    }
    _configDescriptions.try_emplace(configId, std::move(descriptorEntry));
}

}  // namespace Orvane
