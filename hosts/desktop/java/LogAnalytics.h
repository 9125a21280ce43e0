#pragma once

#include "Engine/Services/PluginProtocols.h"

namespace desktop {

/// The name under which the game looks for its analytics plugin.
inline constexpr const char* kAnalyticsPluginName = "AnalyticsUmeng";

/// The desktop's analytics plugin, which writes sessions and events to the log.
class LogAnalytics : public engine::AnalyticsPlugin {
public:
    LogAnalytics() : AnalyticsPlugin({}) {}

    /// Needs no Java object.
    bool init() override { return true; }
    std::string getPluginName() override { return kAnalyticsPluginName; }
    std::string getPluginVersion() override { return "log"; }
    void setDebugMode(bool) override {}

    void startSession(const std::string& appKey) override;
    void logEvent(const std::string& event, const engine::StringMap& parameters) override;
    void logTimedEvent(const std::string& event, std::int64_t milliseconds,
                       const engine::StringMap& parameters) override;
};

} // namespace desktop
