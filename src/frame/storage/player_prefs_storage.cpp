/*
 * Routes stored values between two stores: the plain preferences, and the protected storage for
 * the string values of the keys that IsCredential names. Booleans are kept as the integers 0 and
 * 1, and integers go straight to the plain store. A credential found only in the plain store is
 * moved over the first time it is read as a string.
 */
#include "frame/storage/player_prefs_storage.h"

#include <utility>

#include "platform/preferences.h"

namespace Orvane {
namespace {

Platform::Preferences& Plain() {
    return Platform::Get<Platform::Preferences>();
}

Platform::IProtectedStorage& Protected() {
    return Platform::Get<Platform::IProtectedStorage>();
}

// A key added here needs no separate migration: ReadCredential carries its old plain value across.
bool IsCredential(const std::string& key) {
    return key == PlayerPrefsKeys::KeyDeviceToken || key == PlayerPrefsKeys::KeyFacebookAccessToken;
}

// The protected copy is written before the plain one is removed, so an interruption between the
// two steps does not lose the value.
void WriteCredential(const std::string& key, const std::string& value) {
    Protected().Write(key, value);
    if (Plain().HasKey(key)) Plain().Remove(key);
}

// An earlier installation may have left the credential in the plain store.
std::optional<std::string> ReadCredential(const std::string& key) {
    if (auto value = Protected().Read(key)) return value;
    const auto leftOver = Plain().GetString(key);
    if (leftOver) WriteCredential(key, *leftOver);
    return leftOver;
}

}  // namespace

bool PlayerPrefsStorage::HasKey(const std::string& key) {
    // A credential that has not been read since it was left in the plain store counts as present
    // as well.
    return Plain().HasKey(key) || (IsCredential(key) && Protected().Read(key));
}

std::string PlayerPrefsStorage::Get(const std::string& key, const std::string& defaultValue) {
    return (IsCredential(key) ? ReadCredential(key) : Plain().GetString(key)).value_or(defaultValue);
}

void PlayerPrefsStorage::Add(const std::string& key, const std::string& value) {
    if (IsCredential(key)) {
        WriteCredential(key, value);
    } else {
        Plain().SetString(key, value);
    }
}

void PlayerPrefsStorage::AddUnsynced(const std::string& key, const std::string& value) {
    // A credential takes the ordinary protected write here; only plain values are held to the
    // cache.
    if (IsCredential(key)) return WriteCredential(key, value);
    Plain().SetString(key, value, Engine::Durability::CacheOnly);
}

bool PlayerPrefsStorage::Get(const std::string& key, bool defaultValue) {
    // The default travels as 1 or 0. A stored 1 is true, and any other stored number, such as 2,
    // is false.
    return Get(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsStorage::Add(const std::string& key, bool value) {
    Add(key, value ? 1 : 0);
}

int PlayerPrefsStorage::Get(const std::string& key, int defaultValue) {
    // A damaged store may hold more than an int: that is no value at all, rather than a wrapped one.
    const auto stored = Plain().GetInt(key);
    return stored && std::in_range<int>(*stored) ? static_cast<int>(*stored) : defaultValue;
}

void PlayerPrefsStorage::Add(const std::string& key, int value) {
    Plain().SetInt(key, value);
}

void PlayerPrefsStorage::Remove(const std::string& key) {
    Plain().Remove(key);
    // Both stores are emptied of the key, otherwise a leftover in one would bring the credential
    // back on the next read.
    if (IsCredential(key)) Protected().Remove(key);
}

void PlayerPrefsStorage::Clear() {
    Plain().Clear();
    Protected().Clear();
}

}  // namespace Orvane
