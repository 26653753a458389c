// Publish and subscribe by message type, between parties that do not know each other.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/event.h"

namespace Engine {

class MessageBroker {
public:
    // Delivers to each subscriber before it returns.
    template <class Message>
    void Publish(const Message& message) {
        Channel<Message>().Raise(message);
    }

    template <class Message>
    Subscription Subscribe(std::function<void(const Message&)> handler) {
        return Channel<Message>().Subscribe(std::move(handler));
    }

private:
    template <class Message>
    Event<const Message&>& Channel() {
        auto& channel = _channels[typeid(Message)];
        if (!channel) channel = std::make_shared<Event<const Message&>>();
        return *static_cast<Event<const Message&>*>(channel.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> _channels;
};

}  // namespace Engine
