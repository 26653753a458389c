// AppStorage over the device's preferences, with the credentials in its protected storage.
#pragma once

#include "frame/storage/app_storage.h"

namespace Orvane {

// Keeps no fields, so all instances work on the same two stores.
class PlayerPrefsStorage final : public IAppStorage {
public:
    bool HasKey(const std::string& key) override;
    // When calling through this class, pass the default as a std::string: a bare literal would
    // choose the bool overload, because pointer to bool is a standard conversion and outranks the
    // one to std::string.
    std::string Get(const std::string& key, const std::string& defaultValue) override;
    void Add(const std::string& key, const std::string& value) override;
    void AddUnsynced(const std::string& key, const std::string& value) override;
    bool Get(const std::string& key, bool defaultValue) override;
    void Add(const std::string& key, bool value) override;
    int Get(const std::string& key, int defaultValue) override;
    void Add(const std::string& key, int value) override;
    void Remove(const std::string& key) override;
    void Clear() override;
};

}  // namespace Orvane
