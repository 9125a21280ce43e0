#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine {

/// A warning means that content or code is at fault; a journey fails on one that it did not expect.
enum class LogLevel { Info, Warning };

using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Replaces where lines go (at first, standard error) and returns the former sink.
LogSink setLogSink(LogSink sink);
void writeLog(LogLevel level, const std::string& line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
