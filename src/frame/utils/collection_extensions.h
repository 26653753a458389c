// Random picks and shuffles of indexable lists.
#pragma once

#include <stdexcept>
#include <utility>

#include "platform/random.h"

namespace Orvane::CollectionExtensions {

template <class List>
typename List::value_type GetRandom(const List& list) {
    if (list.empty()) throw std::out_of_range("Cannot pick from an empty list");
    return list[Platform::Get<Platform::IRandom>().Range(0, static_cast<int>(list.size()))];
}

void Shuffle(auto& list) {
    Platform::Get<Platform::IRandom>().Shuffle(list);
}

// `rangeFunc(first, last)` picks an index; both bounds are inclusive.
void Shuffle(auto& list, auto rangeFunc) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[rangeFunc(i, count - 1)]);
}

}  // namespace Orvane::CollectionExtensions
