/*
 * Turns a captured exception back into text or a log line by rethrowing it and catching it by
 * type. The pointer must hold an exception, since rethrowing a null one is undefined.
 */
#include "engine/core/failure.h"

#include "engine/log/logger.h"

namespace Engine {
namespace {

const Logger cLog{"Runtime"};

}  // namespace

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

void ReportFailure(std::string_view where, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCancelled&) {
        return;
    } catch (...) {
        cLog.Error("Unhandled exception in {0}: {1}", where, Describe(failure));
    }
}

}  // namespace Engine
