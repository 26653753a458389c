// When each picture was first seen on this device, which is what makes it "new" for a while.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Tindra {

struct NewMatchesStorage {
    // None stored, or text that cannot be read, makes this the first load.
    static NewMatchesStorage Load();
    void Save() const;

    std::unordered_map<std::string, std::int64_t> NewMatches;  // picture id to Unix seconds
    // To a new player everything is new, so nothing is marked.
    bool IsFirstLoad = false;
};

}  // namespace Tindra
