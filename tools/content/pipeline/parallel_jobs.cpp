/*
 * Runs the jobs on up to one thread per core. The threads share one counter and each takes the
 * next index from it until the list is used up, so a slow job holds up only its own thread.
 */
#include "content/pipeline/parallel_jobs.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include <fmt/format.h>

namespace Tindra::Content {

void RunJobs(const std::vector<Job>& jobs, std::ostream& progress) {
    std::atomic<std::size_t> next = 0;
    std::mutex progressMutex;
    std::size_t done = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index].run();
            } catch (...) {
                // Moving the counter to the end lets the other threads finish the job they are on
                // and take no more.
                next = jobs.size();
                throw;
            }
            const std::lock_guard lock(progressMutex);
            progress << fmt::format("[{}/{}] {}\n", ++done, jobs.size(), jobs[index].title) << std::flush;
        }
    };

    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(cores, jobs.size()))
        workers.push_back(std::async(std::launch::async, work));
    // If one of these throws, the futures that remain still wait for their threads when destroyed,
    // so no thread outlives the locals it refers to.
    for (auto& worker : workers) worker.get();
}

}  // namespace Tindra::Content
