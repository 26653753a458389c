// What the rules share. Each works on whichever records the container holds at the time of the call.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "data/profiles/records/profile_types.h"

namespace Orvane {

class ProfilesContainer;

class ProfileRule {
public:
    explicit ProfileRule(ProfilesContainer& container) : _container(container) {}

protected:
    ProfilesContainer& _container;
};

// The first entry of a list with that id, or null: `FindEntry(packs, &Pack::packtypeid, id)`.
template <class List, class Entry>
auto FindEntry(List& list, const std::string& (Entry::*idOf)() const, const std::string& id)
    -> decltype(&*list.begin()) {
    for (auto& entry : list) {
        if ((entry.*idOf)() == id) return &entry;
    }
    return nullptr;
}

// Counts stop at the top: wrapping round would empty a balance.
constexpr std::uint32_t AddCounts(std::uint32_t count, std::uint64_t amount) {
    constexpr std::uint32_t cMax = std::numeric_limits<std::uint32_t>::max();
    return amount > cMax - count ? cMax : count + static_cast<std::uint32_t>(amount);
}

}  // namespace Orvane
