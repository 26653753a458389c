// The small values that outlive the process, by the keys of PlayerPrefsKeys. Every write is saved at once.
#pragma once

#include <memory>
#include <string>

#include "frame/storage/player_prefs_keys.h"

namespace Orvane {

// A key holds one text or one integer; a boolean is the integer 1 or 0.
class IAppStorage {
public:
    virtual ~IAppStorage() = default;

    virtual bool HasKey(const std::string& key) = 0;
    virtual std::string Get(const std::string& key, const std::string& defaultValue) = 0;
    virtual void Add(const std::string& key, const std::string& value) = 0;
    // Does not wait for the disk: the text outlives a crash of the game, but perhaps not a power cut.
    virtual void AddUnsynced(const std::string& key, const std::string& value) = 0;
    virtual bool Get(const std::string& key, bool defaultValue) = 0;
    virtual void Add(const std::string& key, bool value) = 0;
    virtual int Get(const std::string& key, int defaultValue) = 0;
    virtual void Add(const std::string& key, int value) = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void Clear() = 0;
};

class AppStorage final {
public:
    static bool HasKey(const std::string& key) { return Current()->HasKey(key); }
    static void Remove(const std::string& key) { Current()->Remove(key); }
    static void Clear() { Current()->Clear(); }

    static std::string Get(const std::string& key, const std::string& def) {
        return Current()->Get(key, def);
    }
    static bool Get(const std::string& key, bool def) { return Current()->Get(key, def); }
    static int Get(const std::string& key, int def) { return Current()->Get(key, def); }

    static void Add(const std::string& key, const std::string& value) { Current()->Add(key, value); }
    static void Add(const std::string& key, bool value) { Current()->Add(key, value); }
    static void Add(const std::string& key, int value) { Current()->Add(key, value); }
    static void AddUnsynced(const std::string& key, const std::string& value) {
        Current()->AddUnsynced(key, value);
    }

    // Without these, a literal would pass for a boolean.
    static std::string Get(const std::string& key, const char* def) { return Get(key, std::string(def)); }
    static void Add(const std::string& key, const char* value) { Add(key, std::string(value)); }

    template <class TStorage>
    static void CreateStorage() {
        Current() = std::make_unique<TStorage>();
    }

private:
    static std::unique_ptr<IAppStorage>& Current();
};

}  // namespace Orvane
