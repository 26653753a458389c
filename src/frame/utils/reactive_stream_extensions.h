// Subscribes to a stream without its first value.
#pragma once

#include <utility>

#include "engine/core/event.h"

namespace Orvane::ReactiveStreamExtensions {

// On a ReactiveProperty the value left out is the current one; on an Event, the first that is raised.
Engine::Subscription SubscribeWithoutInitial(const auto& stream, auto onNext) {
    return stream.Subscribe([onNext = std::move(onNext), isFirst = true](const auto& value) mutable {
        if (!std::exchange(isFirst, false)) onNext(value);
    });
}

}  // namespace Orvane::ReactiveStreamExtensions
