// Searching, walking and removing over the standard containers, with -1 and default values for a miss.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/random.h"

namespace Orvane::StandardContainersExtension {

// Only a std::function or a pointer can be absent.
template <class Predicate>
void RequirePredicate(const Predicate& predicate) {
    if constexpr (std::is_constructible_v<Predicate, std::nullptr_t>) {
        if (predicate == nullptr) throw std::invalid_argument("predicate");
    }
}

bool All(const auto& items, auto predicate) {
    return std::all_of(std::begin(items), std::end(items), predicate);
}

bool Any(const auto& items, auto predicate) {
    return std::any_of(std::begin(items), std::end(items), predicate);
}

bool Exists(const auto& items, auto predicate) {
    RequirePredicate(predicate);
    return Any(items, predicate);
}

// By a value, or by a predicate.
template <class Sought>
bool Contains(const auto& items, const Sought& sought) {
    if constexpr (std::predicate<Sought, decltype(*std::begin(items))>) {
        return Any(items, sought);
    } else {
        return Any(items, [&](const auto& item) { return item == sought; });
    }
}

bool ContainsValue(const auto& map, const auto& value) {
    return Any(map, [&](const auto& entry) { return entry.second == value; });
}

// -1 when no item is accepted.
int FindIndex(const auto& items, auto predicate) {
    RequirePredicate(predicate);
    const auto found = std::find_if(std::begin(items), std::end(items), predicate);
    return found == std::end(items) ? -1 : static_cast<int>(std::distance(std::begin(items), found));
}

const auto& Find(const auto& map, const auto& key) {
    const auto found = map.find(key);
    if (found == map.end()) throw std::out_of_range(fmt::format("Element with {0} not found.", key));
    return found->second;
}

template <class Map>
typename Map::mapped_type TryFind(const Map& map, const auto& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

const auto& FindValue(const auto& map, auto predicate) {
    for (const auto& entry : map) {
        if (predicate(entry.second)) return entry.second;
    }
    throw std::out_of_range("Element not found.");
}

template <class Map>
typename Map::mapped_type TryFindValue(const Map& map, auto predicate) {
    for (const auto& entry : map) {
        if (predicate(entry.second)) return entry.second;
    }
    return {};
}

// The list's end stands for no node.
template <class T>
auto TryFindNode(std::list<T>& list, auto predicate) {
    return std::ranges::find_if(list, predicate);
}

template <class T>
auto FindNode(std::list<T>& list, auto predicate) {
    return TryFindNode(list, predicate);
}

void ForEach(const auto& items, auto action) {
    std::for_each(std::begin(items), std::end(items), action);
}

// Removes only the first item that is accepted.
bool Remove(auto& items, auto predicate) {
    const int index = FindIndex(items, predicate);
    if (index >= 0) items.erase(std::next(items.begin(), index));
    return index >= 0;
}

// `onRemove` sees each value just before it is unlinked.
template <class T>
void RemoveAll(std::list<T>& list, auto predicate,
               const std::type_identity_t<std::function<void(const T&)>>& onRemove = nullptr) {
    for (auto next = list.begin(); next != list.end();) {
        const auto node = next++;
        if (!predicate(*node)) continue;
        if (onRemove) onRemove(*node);
        list.erase(node);
    }
}

// With a generator of its own, seeded by one draw from the shared one.
void Shuffle(auto& list) {
    if (list.size() < 2) return;
    std::shuffle(list.begin(), list.end(), std::mt19937_64(Platform::Get<Platform::IRandom>().NextBits()));
}

}  // namespace Orvane::StandardContainersExtension
