/*
 * Builds an event from a logging call and hands it to the repository. LogWithFields checks the
 * level itself, whereas Write leaves that to its caller, so that arguments are formatted only for
 * lines that pass.
 */
#include "engine/log/logger.h"

#include "engine/log/log_repository.h"

namespace Engine {
namespace {

std::string Render(std::string_view text, fmt::format_args args) {
    if (!args.get(0)) return std::string(text);
    try {
        return fmt::vformat(text, args);
    } catch (const std::exception& error) {
        // A mismatch between text and arguments costs the formatting, not the line: the raw text
        // is logged with the reason.
        return fmt::format("{0} [bad log format: {1}]", text, error.what());
    }
}

// Follows nested exceptions from the outermost inwards, as in "load failed ---> file missing". An
// exception with nothing nested is not rethrown, which ends the recursion.
std::string Describe(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return fmt::format("{0} ---> {1}", error.what(), Describe(cause));
    } catch (...) {
        return fmt::format("{0} ---> unknown error", error.what());
    }
    return error.what();
}

}  // namespace

void Logger::LogWithFields(LogLevel level, std::string message, LogFields fields) const {
    if (!IsEnabled(level)) return;
    LogRepository::Instance().Dispatch({.logger = std::string(_name),
                                        .level = level,
                                        .message = std::move(message),
                                        .fields = std::move(fields)});
}

bool Logger::IsEnabled(LogLevel level) const {
    return level >= LogRepository::Instance().LevelOf(_name);
}

void Logger::Write(LogLevel level, const std::exception* cause, std::string_view text,
                   fmt::format_args args) const {
    LogRepository::Instance().Dispatch({.logger = std::string(_name),
                                        .level = level,
                                        .message = Render(text, args),
                                        .exception = cause ? Describe(*cause) : std::string()});
}

}  // namespace Engine
