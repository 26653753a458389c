// A table that a layout writes as a list of pairs, and that code reads as a dictionary.
#pragma once

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/core/ordered_map.h"

namespace Orvane {

template <class TKey, class TValue>
class SerializableReadOnlyDictionary final {
public:
    struct SerializablePair {
        TKey key;
        TValue value;
    };

    SerializableReadOnlyDictionary() = default;
    SerializableReadOnlyDictionary(std::initializer_list<SerializablePair> items) { Load(items); }

    // Of two pairs with one key the later wins, and a null key is left out.
    void Load(std::vector<SerializablePair> items) {
        _items = std::move(items);
        _dictionary.clear();
        for (const auto& [key, value] : _items) {
            if constexpr (std::is_pointer_v<TKey>) {
                if (!key) continue;
            }
            _dictionary.insert_or_assign(key, value);
        }
    }

    // The list as it was written, for saving.
    const std::vector<SerializablePair>& Items() const { return _items; }

    bool ContainsKey(const TKey& key) const { return _dictionary.contains(key); }
    const TValue* TryGetValue(const TKey& key) const { return ContainsKey(key) ? &(*this)[key] : nullptr; }
    // Throws std::out_of_range for a missing key.
    const TValue& operator[](const TKey& key) const { return _dictionary.at(key); }

    std::size_t Count() const { return _dictionary.size(); }
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& entry : _dictionary) keys.push_back(entry.first);
        return keys;
    }

    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& entry : _dictionary) values.push_back(entry.second);
        return values;
    }

    // A key that is already there changes nothing.
    void Add(const TKey& key, const TValue& value) {
        if (_dictionary.try_emplace(key, value).second) _items.push_back({key, value});
    }

    void Clear() { Load({}); }

private:
    std::vector<SerializablePair> _items;
    Engine::OrderedMap<TKey, TValue> _dictionary;
};

}  // namespace Orvane
