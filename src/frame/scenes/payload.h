// The keyed values that one scene leaves for the next.
#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace Orvane {

struct Payload {
    // Any kind of text is kept as a std::string.
    template <class T>
    Payload(std::string key, T value) : Key(std::move(key)) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            Value = std::string(value);
        } else {
            Value = std::move(value);
        }
    }

    std::string Key;
    std::any Value;
};

// `Payloads{{PayloadKeys::cLevelId, 3}, {PayloadKeys::cScreenId, "hog_meta"}}`
class Payloads final {
public:
    Payloads() = default;
    Payloads(std::initializer_list<Payload> payloads) {
        for (const Payload& payload : payloads) Set(payload);
    }

    void Set(const Payload& payload) { _entries.insert_or_assign(payload.Key, payload); }
    void Remove(const std::string& key) { _entries.erase(key); }

    bool Contains(std::string_view key) const { return _entries.contains(key); }
    std::size_t Count() const { return _entries.size(); }

    template <class T>
    bool Holds(std::string_view key) const {
        const auto found = _entries.find(key);
        return found != _entries.end() && found->second.Value.type() == typeid(T);
    }

    // Null when the key is absent. A value of another type is a mistake, and throws std::bad_any_cast.
    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = _entries.find(key);
        return found == _entries.end() ? nullptr : &std::any_cast<const T&>(found->second.Value);
    }

    // Null for a value of another type too.
    template <class T>
    const T* FindIf(std::string_view key) const {
        const auto found = _entries.find(key);
        return found == _entries.end() ? nullptr : std::any_cast<T>(&found->second.Value);
    }

    template <class T>
    T Get(std::string_view key, std::type_identity_t<T> defaultValue = {}) const {
        const T* value = Find<T>(key);
        return value ? *value : defaultValue;
    }

private:
    std::map<std::string, Payload, std::less<>> _entries;
};

// The store keeps its entries through any number of scene changes, until the next SetPayloads.
class IPayload {
public:
    virtual ~IPayload() = default;

    virtual const Payloads& GetPayloads() const = 0;
    virtual void SetPayloads(Payloads payloads) = 0;
};

}  // namespace Orvane
