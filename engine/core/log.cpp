/*
 * Passes each message to the redirection if one is set, or else to a coloured stderr logger made
 * on first use, and counts errors. The count and the redirection are plain globals and the sink is
 * the single-threaded kind, so nothing here is locked.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

int errorCount = 0;
std::function<void(LogLevel, std::string_view)> redirection;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("console", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%^%l%$: %v");
        return logger;
    }();
    return console;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Indexed by the value of LogLevel, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // Counted before the branch, so redirected errors count too.
    if (level == LogLevel::Error) ++errorCount;
    if (redirection) {
        redirection(level, text);
    } else {
        Console().log(kLevels[static_cast<int>(level)], text);
    }
}

int Log::ErrorCount() { return errorCount; }

void Log::Redirect(std::function<void(LogLevel, std::string_view)> sink) { redirection = std::move(sink); }
