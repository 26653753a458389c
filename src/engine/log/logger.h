// A class's voice in the log: `const Logger cLog{"ClassName"};`, then `cLog.Info("took {0} ms", ms)`.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/log/log_level.h"

namespace Engine {

using LogFields = std::vector<std::pair<std::string, std::string>>;

// Safe on any thread, and never throws. A text without arguments is logged as it stands, braces and all.
class Logger final {
public:
    // The name is not copied: pass a literal.
    constexpr explicit Logger(std::string_view name) : _name(name) {}

    void Debug(std::string_view text, const auto&... args) const { Log(LogLevel::Debug, {}, text, args...); }
    void Info(std::string_view text, const auto&... args) const { Log(LogLevel::Info, {}, text, args...); }
    void Warn(std::string_view text, const auto&... args) const { Log(LogLevel::Warn, {}, text, args...); }
    void Error(std::string_view text, const auto&... args) const { Log(LogLevel::Error, {}, text, args...); }
    void Fatal(std::string_view text, const auto&... args) const { Log(LogLevel::Fatal, {}, text, args...); }

    void Warn(const std::exception& cause, std::string_view text, const auto&... args) const {
        Log(LogLevel::Warn, &cause, text, args...);
    }
    void Error(const std::exception& cause, std::string_view text, const auto&... args) const {
        Log(LogLevel::Error, &cause, text, args...);
    }
    void Fatal(const std::exception& cause, std::string_view text, const auto&... args) const {
        Log(LogLevel::Fatal, &cause, text, args...);
    }

    // A line with named values, for the appenders that keep structure.
    void LogWithFields(LogLevel level, std::string message, LogFields fields) const;

    bool IsEnabled(LogLevel level) const;

private:
    // Paths and plain enumerations have no formatter of their own.
    template <class T>
    static decltype(auto) Printable(const T& value) {
        if constexpr (requires { value.generic_string(); }) {
            return value.generic_string();
        } else if constexpr (std::is_enum_v<T> && !fmt::is_formattable<T>::value) {
            return static_cast<long long>(value);
        } else {
            return (value);
        }
    }

    void Log(LogLevel level, const std::exception* cause, std::string_view text, const auto&... args) const {
        if (IsEnabled(level)) Write(level, cause, text, fmt::make_format_args(Printable(args)...));
    }

    void Write(LogLevel level, const std::exception* cause, std::string_view text,
               fmt::format_args args) const;

    std::string_view _name;
};

}  // namespace Engine
