/*
 * Queues closures under a mutex that all copies of a port share, then runs or drops them outside
 * it, so that a closure may post again without deadlock.
 */
#include "engine/core/main_thread_port.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/failure.h"

namespace Engine {

struct MainThreadPort::Inbox {
    std::vector<std::function<void()>> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(work, {});
    }

    std::mutex mutex;
    std::vector<std::function<void()>> work;
    bool isOpen = true;
};

MainThreadPort::MainThreadPort() : _inbox(std::make_shared<Inbox>()) {}

void MainThreadPort::Post(std::function<void()> work) const {
    const std::scoped_lock lock(_inbox->mutex);
    if (_inbox->isOpen) _inbox->work.push_back(std::move(work));
}

void MainThreadPort::Drain() const {
    // Emptying the slot frees each closure's captures right after it runs, not at the end of the
    // batch.
    for (auto& work : _inbox->Take()) RunReporting("posted work", std::exchange(work, nullptr));
}

void MainThreadPort::Close() const {
    {
        const std::scoped_lock lock(_inbox->mutex);
        _inbox->isOpen = false;
    }
    // The flag is already down, so nothing can be queued after this last sweep.
    _inbox->Take();
}

}  // namespace Engine
