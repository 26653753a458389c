// Ends a cancellation source that its owner holds only while some work runs.
#pragma once

#include <optional>
#include <utility>

#include "engine/tasks/cancellation.h"

namespace Orvane::CancellationTokenSourceUtils {

// The field is empty before any callback runs, and stays so if one of them throws.
inline void CancelAndDispose(std::optional<Engine::CancellationTokenSource>& source) {
    if (const auto ended = std::exchange(source, std::nullopt)) ended->Cancel();
}

}  // namespace Orvane::CancellationTokenSourceUtils
