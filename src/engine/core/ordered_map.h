// A hash map that is walked in insertion order.
#pragma once

#include <initializer_list>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace Engine {

// Spelt like the standard maps, so that it can stand in for one. Assigning to a key keeps its place, and
// references stay valid until their own entry is erased.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = std::list<value_type>::iterator;
    using const_iterator = std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // The first of two equal keys wins: {a, 1}, {a, 2} keeps 1.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }
    // The index holds iterators into its own list, so a copy has to rebuild it entry by entry; a
    // copied index would point into the other map.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // The parameter is already a finished copy or a moved map, so self-assignment works and a
    // failed copy leaves this map untouched. Swapping lists keeps their iterators valid, and the
    // old entries die with the parameter.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    iterator find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    // The cast only reuses the lookup above, which changes nothing.
    const_iterator find(const Key& key) const { return const_cast<OrderedMap&>(*this).find(key); }

    // Throws std::out_of_range for a missing key, where the subscript operator appends a
    // value-initialised entry.
    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // For a key already present the arguments are left unused, not moved from.
        if (const auto found = find(key); found != end()) return {found, false};
        const auto added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, added);
        return {added, true};
    }

    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        const auto found = find(key);
        if (found == end()) return try_emplace(key, std::move(value));
        found->second = std::move(value);
        return {found, false};
    }

    iterator erase(const_iterator position) {
        // The index goes first, because the key it is looked up by lives in the entry that the
        // next line destroys. The position must not be end().
        _index.erase(position->first);
        return _entries.erase(position);
    }

    std::size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }

    void clear() {
        _index.clear();
        _entries.clear();
    }

    // Order counts: a, b differs from b, a even with equal values.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::list<value_type> _entries;
    // One iterator for each entry of the list; list nodes never move, so these hold until their
    // entry is erased.
    std::unordered_map<Key, iterator> _index;
};

}  // namespace Engine
