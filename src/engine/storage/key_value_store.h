// Small texts and integers by key, in an SQLite file. By default a write is on the disk when it returns.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

struct sqlite3;

namespace Engine {

// One thread at a time. A failure of the disk is a std::runtime_error.
class KeyValueStore final {
public:
    // Kept in memory only.
    KeyValueStore();
    // A damaged file is set aside as "<file>.damaged", and the store starts empty.
    explicit KeyValueStore(const std::filesystem::path& file);

    bool HasKey(std::string_view key) const;
    // None when the key is absent or holds the other kind of value.
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<int64_t> GetInt(std::string_view key) const;

    // An unsynced write outlives the process, and reaches the disk with the next synced one at the latest.
    void SetString(std::string_view key, std::string_view value, Durability durability = Durability::Synced);
    void SetInt(std::string_view key, int64_t value);
    void Remove(std::string_view key);
    void Clear();

private:
    void Open(const std::string& name);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database{nullptr, nullptr};
};

}  // namespace Engine
