/*
 * Times the player's session and reports it, with purchases, to the analytics plugin; it also
 * picks the proxy address. `logEvtlogin` writes the start into a record, `refreshOnlineDuration`
 * works out the length from it, and `logEvtlogout` sends the record and closes the session. The
 * record's values are kept as text, since the plugin takes text parameters.
 */
#include "Engine/Base/Log.h"
#include "Engine/Services/Assert.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/PluginProtocols.h"
#include "Engine/Services/PluginRegistry.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

using JsonBox::Value;

namespace {

constexpr const char* kAnalyticsPlugin = "AnalyticsUmeng";
constexpr std::int64_t kMillisecondsPerSecond = 1000;

engine::AnalyticsPlugin* analytics()
{
    return engine::PluginRegistry::shared().load<engine::AnalyticsPlugin>(kAnalyticsPlugin);
}

std::string textOf(const Value& value)
{
    if (value.isString())
        return value.getString();
    // Null becomes empty text and other kinds their JSON form, so a port of 8080 gives "8080".
    return value.isNull() ? std::string() : value.toJson();
}

engine::StringMap parametersOf(const Value& values)
{
    engine::StringMap parameters;
    for (const auto& [key, value] : values.getObject())
        parameters[key] = textOf(value);
    return parameters;
}

} // namespace

void DatModule::logEvtlogin()
{
    // A second call during an open session changes nothing, so the first start time is kept.
    if (_analyticsSessionOpen || _analyticsLoginBlocked)
        return;
    const std::time_t now = engine::Clock::shared().now();
    _analyticsSession = JsonBox::Object{
        {"svr", std::to_string(getServerID())},
        {"uid", textOf(_userDataServer["user"]["uid"])},
        {"login", DatModuleUtil::getDateString(now)},
        {"logingmt", std::to_string(now)},
    };
    _analyticsSessionOpen = true;
}

int DatModule::logEvtlogout()
{
    if (!_analyticsSessionOpen || _analyticsSession.isNull())
        return 0;
    std::int64_t duration = 0;
    // Without the plugin the length stays 0 and the record is kept, yet the session still closes;
    // the next login overwrites the record.
    if (engine::AnalyticsPlugin* plugin = analytics()) {
        // This must come before the event, as it writes the final times into the record that is
        // sent.
        duration = refreshOnlineDuration();
        plugin->logTimedEvent("online", duration, parametersOf(_analyticsSession));
        _analyticsSession = Value();
    }
    _analyticsSessionOpen = false;
    // An int holds about 24.8 days of milliseconds; a session of 30 days, 2592000000 ms, is
    // returned as 2147483647.
    return int(std::clamp<std::int64_t>(duration, INT_MIN, INT_MAX));
}

void DatModule::logEvtPurchase(const Value& values)
{
    if (engine::AnalyticsPlugin* plugin = analytics())
        plugin->logEvent("purchase", parametersOf(values));
}

void DatModule::updateOnlineDuration()
{
    // The record is an object only between a login and the logout that sends it.
    if (!_analyticsSession.isObject())
        return;
    refreshOnlineDuration();
    for (const auto& [key, value] : _analyticsSession.getObject())
        engine::logInfo("{}={}", key, value.getString());
}

std::int64_t DatModule::refreshOnlineDuration()
{
    const std::time_t now = engine::Clock::shared().now();
    // The start is read back from the text that the login stored, in seconds. With a start of 1000
    // and a present time of 1090, "online" and "duration" become "90000" and "onlinegmt" becomes
    // "1090".
    const std::int64_t since = std::atoll(_analyticsSession["logingmt"].getString().c_str());
    const std::int64_t duration = (now - since) * kMillisecondsPerSecond;
    _analyticsSession.member("online") = std::to_string(duration);
    _analyticsSession.member("onlinegmt") = std::to_string(now);
    _analyticsSession.member("duration") = std::to_string(duration);
    return duration;
}

void DatModule::setProxyServerList(const std::string& json)
{
    _proxyList = Value::parse(json);
}

void DatModule::setProxyURL(int code)
{
    const auto& proxies = _proxyList.getArray();
    // The listed codes are text, so "2" matches 2; the first match wins.
    const auto proxy = std::ranges::find_if(
        proxies, [&](const Value& entry) { return std::atoi(entry["code"].getString().c_str()) == code; });
    ENGINE_ASSERT(proxy != proxies.end());
    // Should the assertion let the program go on, the previous address stays in place.
    if (proxy != proxies.end())
        _proxyURL = textOf((*proxy)["host"]) + ":" + textOf((*proxy)["port"]);
}
