/*
 * Keeps each change in _pending until the store has taken it. Reads look there first, so a change
 * that is not yet written already counts.
 */
#include "platform/preferences.h"

#include "engine/log/logger.h"

namespace Platform {
namespace {

const Engine::Logger cLog{"Preferences"};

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
    if (pending == _pending.end()) return _store.GetString(key);
    // A pending removal or number gives none here, without asking the store, which may still hold
    // the old text.
    const auto* held = std::get_if<Text>(&pending->second);
    return held ? std::optional(held->text) : std::nullopt;
}

std::optional<int64_t> Preferences::GetInt(std::string_view key) const {
    const auto pending = _pending.find(key);
    if (pending == _pending.end()) return _store.GetInt(key);
    const auto* held = std::get_if<int64_t>(&pending->second);
    return held ? std::optional(*held) : std::nullopt;
}

void Preferences::Clear() {
    // The store goes first: if it throws, the pending changes are kept.
    _store.Clear();
    _pending.clear();
}

void Preferences::Change(std::string_view key, Value value) {
    // A newer change replaces a pending one of the same key, so only the last value is written.
    _pending.insert_or_assign(std::string(key), std::move(value));
    WritePending();
}

void Preferences::WritePending() {
    try {
        // An entry is erased only after its write succeeded. If the second of three throws, the
        // first is gone, two stay for the next attempt, and the log says 2.
        for (; !_pending.empty(); _pending.erase(_pending.begin())) {
            const auto& [key, value] = *_pending.begin();
            if (const auto* held = std::get_if<Text>(&value)) {
                _store.SetString(key, held->text, held->durability);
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
