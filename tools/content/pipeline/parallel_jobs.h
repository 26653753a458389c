// Spreads slow work over the processor's cores, and tells how far it is.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Tindra::Content {

struct Job {
    std::string title;
    std::function<void()> run;
};

// Prints a line for each finished job. After a failure no further job starts, and the failure is thrown.
void RunJobs(const std::vector<Job>& jobs, std::ostream& progress);

}  // namespace Tindra::Content
