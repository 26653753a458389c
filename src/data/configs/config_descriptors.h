// The ways in which a parsed table becomes an accessor's data. They overwrite by key and never remove.
#pragma once

#include <functional>

#include "data/configs/config_types.h"
#include "protocol/message.h"

namespace Orvane {

// Carries one part of a parsed table into a member of an accessor. An implementation keeps a
// getter for the message and a reference to its target, so the target must outlive it. Parse casts
// the message to the expected type, calls the getter and stores the result. The pointers made on
// the way point inside the table but share ownership of all of it, so nothing is copied, and one
// surviving element keeps the whole table in memory.
class IConfigDescriptor {
public:
    virtual ~IConfigDescriptor() = default;

    // The holder must not be null. A message of another type throws std::bad_cast before anything
    // is stored.
    virtual void Parse(const ConfigPtr<ProtoMessage>& collectionHolder) const = 0;
};

// A field's getter, as in `&ConfigShop::internallottypes`.
template <class Message, class Field>
using FieldGetter = const Field& (Message::*)() const;

// Stores one sub-message in a member.
template <class Holder, class Config>
class ConfigDescriptor_Single final : public IConfigDescriptor {
public:
    ConfigDescriptor_Single(FieldGetter<Holder, Config> getter, ConfigPtr<Config>& member)
        : _getter(getter), _member(member) {}

    void Parse(const ConfigPtr<ProtoMessage>& holder) const override {
        // An unset sub-message gives protobuf's default instance, so the member is not null
        // afterwards.
        _member = ConfigPtr<Config>(holder, &(dynamic_cast<const Holder&>(*holder).*_getter)());
    }

private:
    FieldGetter<Holder, Config> _getter;
    ConfigPtr<Config>& _member;
};

// Stores each element of a list under its own key.
template <class Holder, class List, class Key, class Config>
class ConfigDescriptor_List final : public IConfigDescriptor {
public:
    ConfigDescriptor_List(FieldGetter<Holder, List> collectionGetter,
                          std::function<Key(const Config&)> keyGetter, ConfigMap<Config, Key>& gameCollection)
        : _collectionGetter(collectionGetter),
          _keyGetter(std::move(keyGetter)),
          _gameCollection(gameCollection) {}

    void Parse(const ConfigPtr<ProtoMessage>& holder) const override {
        // The element must be bound by reference, since its address is stored and has to lie
        // inside the table.
        for (const Config& element : (dynamic_cast<const Holder&>(*holder).*_collectionGetter)()) {
            // The last of several elements with one key wins: keys 1, 2, 1 leave two entries, with
            // 1 pointing at the third element.
            _gameCollection.insert_or_assign(_keyGetter(element), ConfigPtr<Config>(holder, &element));
        }
    }

private:
    FieldGetter<Holder, List> _collectionGetter;
    std::function<Key(const Config&)> _keyGetter;
    ConfigMap<Config, Key>& _gameCollection;
};

// Stores what a converter makes of each pair of a map.
template <class Holder, class Map, class Value>
class ConfigDescriptor_CustomMap : public IConfigDescriptor {
public:
    using Key = Map::key_type;
    using Config = Map::mapped_type;
    using Converter = std::function<Value(const Key&, ConfigPtr<Config>)>;

    ConfigDescriptor_CustomMap(FieldGetter<Holder, Map> collectionGetter, Converter configConverter,
                               Engine::OrderedMap<Key, Value>& gameCollection)
        : _collectionGetter(collectionGetter),
          _configConverter(std::move(configConverter)),
          _gameCollection(gameCollection) {}

    // A protobuf map has no fixed order of iteration, so a converter must not depend on which
    // pairs came before.
    void Parse(const ConfigPtr<ProtoMessage>& holder) const override {
        for (const auto& [key, value] : (dynamic_cast<const Holder&>(*holder).*_collectionGetter)()) {
            // The converter gets a pointer that owns a share of the table. If it keeps only a
            // derived value, the table can be freed once parsing is over.
            _gameCollection.insert_or_assign(key, _configConverter(key, ConfigPtr<Config>(holder, &value)));
        }
    }

private:
    FieldGetter<Holder, Map> _collectionGetter;
    Converter _configConverter;
    Engine::OrderedMap<Key, Value>& _gameCollection;
};

// Stores each pair of a map as it is.
template <class Holder, class Map, class Config = Map::mapped_type>
class ConfigDescriptor_Map final : public ConfigDescriptor_CustomMap<Holder, Map, ConfigPtr<Config>> {
public:
    // The converter hands its pointer straight back, so the stored values share ownership of the
    // table.
    ConfigDescriptor_Map(FieldGetter<Holder, Map> collectionGetter,
                         ConfigMap<Config, typename Map::key_type>& gameCollection)
        : ConfigDescriptor_CustomMap<Holder, Map, ConfigPtr<Config>>(
              collectionGetter, [](const auto&, ConfigPtr<Config> value) { return value; }, gameCollection) {}
};

}  // namespace Orvane
