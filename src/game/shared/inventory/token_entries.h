// Small conversions between token entries and item amounts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "config_game/config_reward.pb.h"
#include "protocol/namespaces.h"

namespace Tindra {

inline MSConfigGame::TokenRewardEntry MakeTokenEntry(const std::string& tokenTypeID, std::uint32_t count) {
    MSConfigGame::TokenRewardEntry entry;
    entry.set_tokentypeid(tokenTypeID);
    entry.set_count(count);
    return entry;
}

// Saturates, so that a huge count can never turn into a negative amount.
constexpr int ToAmount(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

}  // namespace Tindra
