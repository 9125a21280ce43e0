#include "desktop/java/LogAnalytics.h"

#include "Engine/Base/Log.h"

namespace desktop {
namespace {

std::string listOf(const engine::StringMap& parameters)
{
    std::string list;
    for (const auto& [name, value] : parameters)
        list += fmt::format(" {}={}", name, value);
    return list;
}

} // namespace

void LogAnalytics::startSession(const std::string&)
{
    // The application key identifies the game to the service, so it stays out of the log.
    engine::logInfo("analytics: session started");
}

void LogAnalytics::logEvent(const std::string& event, const engine::StringMap& parameters)
{
    engine::logInfo("analytics: {}{}", event, listOf(parameters));
}

void LogAnalytics::logTimedEvent(const std::string& event, std::int64_t milliseconds,
                                 const engine::StringMap& parameters)
{
    engine::logInfo("analytics: {} for {} ms{}", event, milliseconds, listOf(parameters));
}

} // namespace desktop
