// Where exceptions end when nobody is left to catch them: in the log, and the frame goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

std::string Describe(const std::exception_ptr& failure);

// A cancellation is not a failure and is not logged.
void ReportFailure(std::string_view where, const std::exception_ptr& failure);

template <class Action>
void RunReporting(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        ReportFailure(where, std::current_exception());
    }
}

// Thrown at a wait whose token was cancelled, or whose task died with its owner.
class OperationCancelled final : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled"; }
};

}  // namespace Engine
