// Protected storage as a file that only its owner can read, encrypted under a random key of the installation.
#pragma once

#include <filesystem>
#include <map>

#include "platform/preferences.h"

namespace Platform {

// A file that does not decrypt is reported and read as empty: what it held can be had again by signing in.
class EncryptedFileStorage final : public IProtectedStorage {
public:
    explicit EncryptedFileStorage(const std::filesystem::path& folder);

    std::optional<std::string> Read(const std::string& key) const override;
    void Write(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;
    void Clear() override;

private:
    using Values = std::map<std::string, std::string>;

    void Save(Values values);

    std::filesystem::path _file;
    std::string _key;
    Values _values;
};

}  // namespace Platform
