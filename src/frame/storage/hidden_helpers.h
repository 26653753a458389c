// Scrambles the local data files. It keeps casual eyes out; it is no place for secrets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Orvane {

// Files written under one value can be read only under the same value.
struct ScramblingSettings {
    std::string unique = "Tn7dRa2k";  // eight ASCII characters: the cipher's key and its vector
    std::uint8_t xorKey = 90;
};

void from_json(const nlohmann::json& json, ScramblingSettings& settings);

namespace HiddenHelpers {

// Call it before any thread scrambles. Throws std::invalid_argument for a key of another length.
void Configure(const ScramblingSettings& settings);

// UTF-8 text to the Base64 of its DES-CBC encryption.
std::string Hide(std::string_view inputData);

// Throws std::runtime_error for bad Base64 or bad padding.
std::string Unhide(std::string_view inputData);

// Flips the first 20 bytes in place; a second call restores them.
std::string& XorBytes(std::string& buffer);

}  // namespace HiddenHelpers
}  // namespace Orvane
