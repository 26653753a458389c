// The way back to the frame loop from any thread.
#pragma once

#include <functional>
#include <memory>

namespace Engine {

// Copyable and thread-safe. It may outlive its runtime: what is posted then is dropped.
class MainThreadPort {
public:
    MainThreadPort();

    void Post(std::function<void()> work) const;

private:
    friend class Runtime;
    struct Inbox;

    // Runs what was posted before the call; what that posts waits for the next.
    void Drain() const;
    void Close() const;

    std::shared_ptr<Inbox> _inbox;
};

}  // namespace Engine
