// The in-memory home of a set of tables. A subclass registers each of them in its constructor.
#pragma once

#include <unordered_map>

#include "data/configs/config_descriptors_entry.h"

namespace Orvane {

class ConfigsAccessor {
public:
    using Descriptions = Engine::OrderedMap<int, std::unique_ptr<ConfigDescriptorsEntryBase>>;

    ConfigsAccessor() = default;
    ConfigsAccessor(const ConfigsAccessor&) = delete;
    ConfigsAccessor& operator=(const ConfigsAccessor&) = delete;
    virtual ~ConfigsAccessor() = default;

    // By table id, in registration order.
    const Descriptions& ConfigDescriptions() const { return _configDescriptions; }
    const std::unordered_map<std::string, int>& ConfigNameToIdMap() const { return _configNameToIdMap; }
    // Null for an id that is not registered.
    const ConfigDescriptorsEntryBase* GetConfigDescriptor(int configId) const;

    // Parses the tables in order, and throws at the first that is malformed.
    void Init(const ConfigEntries& configsData);
    virtual void ClearTempData() {}

protected:
    virtual void OnInit() {}

    // The whole table goes into `member`, which holds an empty one until then. A repeated id is ignored.
    template <class Config>
    void RegisterSingleConfig(int configId, std::string configName, ConfigPtr<Config>& member) {
        if (_configDescriptions.contains(configId)) return;
        member = std::make_shared<Config>();
        const auto store = [&member](const auto& table) {
            member = std::static_pointer_cast<const Config>(table);
        };
        AddConfigDescription(configId, std::make_unique<ConfigDescriptorEntry_Single>(
                                           std::move(configName), Config::default_instance(), store));
    }

    // The other forms may share a table id. Each adds one of the descriptors of config_descriptors.h.
    template <class Holder, class Config>
    void RegisterSingleConfig(int configId, std::string configName, FieldGetter<Holder, Config> getter,
                              ConfigPtr<Config>& member) {
        EntryFor(configId, std::move(configName), Holder::default_instance())
            .Add(std::make_unique<ConfigDescriptor_Single<Holder, Config>>(getter, member));
    }

    template <class Holder, class Map>
    void RegisterConfig(int configId, std::string configName, FieldGetter<Holder, Map> getter,
                        ConfigMap<typename Map::mapped_type, typename Map::key_type>& target) {
        EntryFor(configId, std::move(configName), Holder::default_instance())
            .Add(std::make_unique<ConfigDescriptor_Map<Holder, Map>>(getter, target));
    }

    template <class Holder, class Map, class Value>
    void RegisterConfig(int configId, std::string configName, FieldGetter<Holder, Map> getter, auto converter,
                        Engine::OrderedMap<typename Map::key_type, Value>& target) {
        EntryFor(configId, std::move(configName), Holder::default_instance())
            .Add(std::make_unique<ConfigDescriptor_CustomMap<Holder, Map, Value>>(getter, converter, target));
    }

    template <class Holder, class List, class Key, class Config>
        requires std::same_as<typename List::value_type, Config>
    void RegisterConfig(int configId, std::string configName, FieldGetter<Holder, List> getter,
                        auto keyGetter, ConfigMap<Config, Key>& target) {
        EntryFor(configId, std::move(configName), Holder::default_instance())
            .Add(std::make_unique<ConfigDescriptor_List<Holder, List, Key, Config>>(getter, keyGetter,
                                                                                    target));
    }

private:
    ConfigDescriptorsEntryBase& EntryFor(int configId, std::string configName, const ProtoMessage& prototype);
    void AddConfigDescription(int configId, std::unique_ptr<ConfigDescriptorsEntryBase> descriptorEntry);
    void LoadConfig(int configId, std::string_view buffer);

    Descriptions _configDescriptions;
    std::unordered_map<std::string, int> _configNameToIdMap;
};

}  // namespace Orvane
