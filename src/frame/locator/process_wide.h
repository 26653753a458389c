// State that lasts as long as the game does, kept where it can be ended in one step.
#pragma once

#include <functional>
#include <utility>

namespace Orvane {

namespace Detail {
void AtProcessStateReset(std::function<void()> destroy);
}

// The one T of the process, made on first use. Use it in place of a static variable, with a type of
// your own: `struct Cache { ... };` and then `ProcessWide<Cache>()`. Main thread only.
template <class T>
T& ProcessWide() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T{};
        Detail::AtProcessStateReset([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

// Destroys every ProcessWide value, the newest first: when the game ends, and between tests.
void ResetProcessState();

}  // namespace Orvane
