#include "platform/preferences.h"

#include "engine/log/logger.h"

namespace Platform {
namespace {

const Engine::Logger cLog{"Preferences"};

template <class T>
std::optional<T> As(const auto& value) {
    const T* held = std::get_if<T>(&value);
    return held ? std::optional(*held) : std::nullopt;
}

}  // namespace

Preferences::~Preferences() {
    WritePending();
}

bool Preferences::HasKey(std::string_view key) const {
    const auto pending = _pending.find(key);
    return pending == _pending.end() ? _store.HasKey(key) : !std::holds_alternative<Removed>(pending->second);
}

std::optional<std::string> Preferences::GetString(std::string_view key) const {
    const auto pending = _pending.find(key);
    return pending == _pending.end() ? _store.GetString(key) : As<std::string>(pending->second);
}

std::optional<int64_t> Preferences::GetInt(std::string_view key) const {
    const auto pending = _pending.find(key);
    return pending == _pending.end() ? _store.GetInt(key) : As<int64_t>(pending->second);
}

void Preferences::Clear() {
    _store.Clear();
    _pending.clear();
}

void Preferences::Change(std::string_view key, Value value) {
    _pending.insert_or_assign(std::string(key), std::move(value));
    WritePending();
}

void Preferences::WritePending() {
    try {
        for (; !_pending.empty(); _pending.erase(_pending.begin())) {
            const auto& [key, value] = *_pending.begin();
            if (const auto* text = std::get_if<std::string>(&value)) {
                _store.SetString(key, *text);
            } else if (const auto* number = std::get_if<int64_t>(&value)) {
                _store.SetInt(key, *number);
            } else {
                _store.Remove(key);
            }
        }
    } catch (const std::exception& error) {
        cLog.Error(error, "{0} preferences could not be saved yet", _pending.size());
    }
}

}  // namespace Platform
