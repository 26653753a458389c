// Compares the checksums of what the client holds with those that the server announces.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/log/logger.h"

namespace Orvane {

// Only what both sides list can be outdated. `kind` names the items in the log.
template <class Key>
std::vector<Key> OutdatedItems(const std::map<Key, std::uint32_t>& held,
                               const std::map<Key, std::uint32_t>& announced, std::string_view kind,
                               const Engine::Logger& log) {
    std::vector<Key> outdated;
    for (const auto& [key, serverCrc] : announced) {
        const auto found = held.find(key);
        if (found == held.end()) continue;
        const bool isCurrent = found->second == serverCrc;
        log.Info("Received metadata for {0}: {1}. Client crc: {2} {3} server crc: {4}", kind, key,
                 found->second, isCurrent ? "==" : "!=", serverCrc);
        if (!isCurrent) outdated.push_back(key);
    }
    return outdated;
}

}  // namespace Orvane
