// The device's two key-value stores: the plain one, and the encrypted one for credentials.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/key_value_store.h"
#include "platform/adapters.h"

namespace Platform {

using Preferences = Engine::KeyValueStore;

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
