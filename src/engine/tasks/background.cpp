/*
 * Runs functions on a few threads and brings their end back to the coroutine that awaits it. The
 * main thread records a waiter and queues the job; a worker runs it, stores any exception in the
 * job and posts to the main thread, where the waiter is removed and its task finished. The lock
 * covers the queue and the stop flag, while the waiters need none because they are used on the
 * main thread alone.
 */
#include "engine/tasks/background.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/runtime.h"
#include "engine/core/scope_guard.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/waits.h"

namespace Engine {
namespace {

constexpr unsigned cMostWorkers = 4;

struct Job {
    std::function<void()> work;
    std::exception_ptr failure;
    // Atomic because the main thread may clear it while a worker reads it. The failure needs no
    // such care: it is written before the post and read after it.
    std::atomic<bool> isWanted = true;
};

class Workers final : public System {
public:
    Workers() {
        // Half the hardware threads, within 1 to 4: 16 give 4, 6 give 3, and an unknown count,
        // reported as 0, gives 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, cMostWorkers);
        for (unsigned i = 0; i < count; ++i) _threads.emplace_back([this] { Serve(); });
    }

    ~Workers() override {
        {
            const std::scoped_lock lock(_mutex);
            // Set under the lock, so that a worker about to sleep cannot miss it. Stopping wins
            // over a filled queue: waiting jobs are dropped, and only those already running are
            // joined.
            _isStopping = true;
        }
        _wake.notify_all();
        for (auto& thread : _threads) thread.join();
    }

    Task<> Run(const std::shared_ptr<Job>& job, std::string what) {
        auto& waiter = _waiters[job.get()];
        waiter.busy = Runtime::Current().HoldBusy(std::move(what));
        {
            const std::scoped_lock lock(_mutex);
            _queue.push_back(job);
        }
        _wake.notify_one();
        return waiter.done.GetTask();
    }

private:
    // Kept apart from the job, since only the main thread may touch a task.
    struct Waiter {
        CompletionSource<> done;
        BusyMark busy;
    };

    std::shared_ptr<Job> Take() {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _isStopping || !_queue.empty(); });
        if (_isStopping) return nullptr;
        auto job = std::move(_queue.front());
        _queue.pop_front();
        return job;
    }

    void Serve() {
        while (auto job = Take()) {
            try {
                // A withdrawn job skips its work but still posts, since that is what removes its
                // waiter and busy mark.
                if (job->isWanted) job->work();
            } catch (...) {
                job->failure = std::current_exception();
            }
            _port.Post(
                [this, job = std::move(job)] { _waiters.extract(job.get()).mapped().done.TrySetResult(); });
        }
    }

    MainThreadPort _port = Runtime::Current().Port();
    std::unordered_map<const Job*, Waiter> _waiters;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Job>> _queue;
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace

Task<> Detail::RunOnWorker(std::function<void()> work, CancellationToken token, std::source_location caller) {
    token.ThrowIfCancelled();
    const auto job = std::make_shared<Job>();
    job->work = std::move(work);
    // Also runs when the waiting coroutine is destroyed, so a job still in the queue is then
    // skipped.
    const ScopeGuard withdraw([&] { job->isWanted = false; });
    std::string what = "work on a worker for " +
                       std::filesystem::path(caller.file_name()).filename().string() + ":" +
                       std::to_string(caller.line());
    co_await WithCancellation(Runtime::Current().Get<Workers>().Run(job, std::move(what)), token);
    if (job->failure) std::rethrow_exception(job->failure);
}

}  // namespace Engine
