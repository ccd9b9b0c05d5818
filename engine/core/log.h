#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

enum class LogLevel { Info, Warning, Error };

/// The log goes to stderr. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Errors written since the process started.
int ErrorCount();

/// Sends the log to `sink` in place of stderr; an empty one restores stderr.
void Redirect(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace Log
