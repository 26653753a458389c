// Work on a worker thread, whose result comes back on the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <type_traits>

#include "engine/tasks/task.h"

namespace Engine {

namespace Detail {
Task<> RunOnWorker(std::function<void()> work, CancellationToken token, std::source_location caller);
}

// For moving and decoding bytes. The work may outlive its caller, so it captures by value and touches no
// object, task or event. Cancelling ends the wait, and skips the work if it has not begun. The caller names
// the work while it keeps the runtime busy.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> RunInBackground(Work work, CancellationToken token = {},
                             std::source_location caller = std::source_location::current()) {
    auto shared = std::make_shared<Work>(std::move(work));
    if constexpr (std::is_void_v<Result>) {
        co_await Detail::RunOnWorker([shared] { (*shared)(); }, token, caller);
    } else {
        auto result = std::make_shared<std::optional<Result>>();
        co_await Detail::RunOnWorker([shared, result] { result->emplace((*shared)()); }, token, caller);
        co_return std::move(**result);
    }
}

}  // namespace Engine
