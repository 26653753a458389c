// What the server keeps for the player until it is confirmed: a personal list and a global one.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Orvane {

// `idOf` reads an item's id, and `kindOf` that by which listeners choose their items.
template <class Item, auto idOf, auto kindOf>
class Inbox final {
public:
    using Kind = std::remove_cvref_t<std::invoke_result_t<decltype(kindOf), Item>>;

    // The events are raised when their list has changed.
    Inbox(Engine::Event<>& onGlobalUpdated, Engine::Event<>& onPersonalUpdated)
        : _global{onGlobalUpdated}, _personal{onPersonalUpdated} {}

    const std::vector<Item>& Global() const { return _global.items; }
    const std::vector<Item>& Personal() const { return _personal.items; }

    // Hears of the items that are appended.
    Engine::Subscription Listen(const Kind& kind, std::function<void(const Item&)> listener) {
        return _listeners[kind].Subscribe(std::move(listener));
    }

    void Replace(const auto& global, const auto& personal) {
        _global.items.assign(global.begin(), global.end());
        _personal.items.assign(personal.begin(), personal.end());
        _global.onUpdated.Raise();
        _personal.onUpdated.Raise();
    }

    void Append(const auto& global, const auto& personal) {
        AppendTo(_global, global);
        AppendTo(_personal, personal);
    }

    // Only the first of that id.
    void Remove(const std::string& id, bool isGlobal) {
        List& list = isGlobal ? _global : _personal;
        const auto found = std::ranges::find(list.items, id, idOf);
        if (found == list.items.end()) return;
        list.items.erase(found);
        list.onUpdated.Raise();
    }

    // Silently, and the listeners too.
    void Clear() {
        _listeners.clear();
        _global.items.clear();
        _personal.items.clear();
    }

private:
    struct List {
        Engine::Event<>& onUpdated;
        std::vector<Item> items{};
    };

    void AppendTo(List& list, const auto& items) {
        for (const Item& item : items) {
            list.items.push_back(item);
            const auto listeners = _listeners.find(std::invoke(kindOf, item));
            if (listeners != _listeners.end()) listeners->second.Raise(item);
        }
        if (!items.empty()) list.onUpdated.Raise();
    }

    List _global;
    List _personal;
    std::map<Kind, Engine::Event<const Item&>> _listeners;
};

}  // namespace Orvane
