#include "Engine/Base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::recursive_mutex sinkMutex;

LogSink& currentSink()
{
    static LogSink sink = [](LogLevel level, const std::string& line) {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Warning ? "warning: " : "", line.c_str());
    };
    return sink;
}

} // namespace

LogSink setLogSink(LogSink sink)
{
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink(), std::move(sink));
}

void writeLog(LogLevel level, const std::string& line)
{
    const std::lock_guard lock(sinkMutex);
    if (currentSink())
        currentSink()(level, line);
}

} // namespace engine
