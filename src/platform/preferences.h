// The device's two key-value stores: the plain one, and the encrypted one for credentials.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/key_value_store.h"
#include "platform/adapters.h"

namespace Platform {

// Preferences are written from everywhere, and a full disk must not stop the game there. A change that the
// disk refuses is logged, holds in memory, and is written again with the next one and at the end.
class Preferences final {
public:
    // Kept in memory only.
    Preferences() = default;
    explicit Preferences(const std::filesystem::path& file) : _store(file) {}
    ~Preferences();

    bool HasKey(std::string_view key) const;
    // None when the key is absent or holds the other kind of value.
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<int64_t> GetInt(std::string_view key) const;

    void SetString(std::string_view key, std::string_view value,
                   Engine::Durability durability = Engine::Durability::Synced) {
        Change(key, Text{std::string(value), durability});
    }
    void SetInt(std::string_view key, int64_t value) { Change(key, value); }
    void Remove(std::string_view key) { Change(key, Removed{}); }
    // Throws when the disk refuses.
    void Clear();

private:
    struct Removed {};
    struct Text {
        std::string text;
        Engine::Durability durability;
    };
    using Value = std::variant<Removed, Text, int64_t>;

    void Change(std::string_view key, Value value);
    void WritePending();

    Engine::KeyValueStore _store;
    std::map<std::string, Value, std::less<>> _pending;
};

// Every write is on the disk when it returns, or throws.
class IProtectedStorage {
public:
    virtual ~IProtectedStorage() = default;

    virtual std::optional<std::string> Read(const std::string& key) const = 0;
    virtual void Write(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void Clear() = 0;
};

}  // namespace Platform
