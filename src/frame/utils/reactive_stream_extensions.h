// Subscribes to a stream without its first value.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/event.h"

namespace Orvane::ReactiveStreamExtensions {

// On a ReactiveProperty the value left out is the current one; on an Event, the first that is raised.
Engine::Subscription SubscribeWithoutInitial(const auto& stream, auto onNext) {
    // Shared, since a stream may call one copy of the handler first and another from then on.
    return stream.Subscribe(
        [onNext = std::move(onNext), isFirst = std::make_shared<bool>(true)](const auto& value) mutable {
            if (!std::exchange(*isFirst, false)) onNext(value);
        });
}

}  // namespace Orvane::ReactiveStreamExtensions
