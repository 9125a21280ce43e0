#include "server/Handlers.h"

namespace server {
namespace {

using JsonBox::Value;

constexpr std::int64_t kDay = 24 * 3600;
/// Beijing time, in which the windows are set.
constexpr std::int64_t kUtc8 = 8 * 3600;
/// The daily window of the push reward: from noon for an hour.
constexpr std::int64_t kWindowStart = 12 * 3600;
constexpr std::int64_t kWindowLength = 3600;

std::int64_t windowOfDay(std::int64_t day)
{
    return day * kDay + kWindowStart - kUtc8;
}

/// The push-reward window that is open or comes next, and the one after it.
Reply getCurrentNotification(Request& request)
{
    std::int64_t day = (request.now + kUtc8) / kDay;
    if (windowOfDay(day) + kWindowLength <= request.now)
        ++day;
    const std::int64_t start = windowOfDay(day);
    request.state.member("notification") = Value(JsonBox::Object{
        {"id", std::to_string(day)},
        {"start_time", start},
        {"end_time", start + kWindowLength},
        {"next", Value(JsonBox::Object{{"id", std::to_string(day + 1)}, {"start_time", windowOfDay(day + 1)}})},
    });
    return Reply::ok();
}

} // namespace

void addNotificationModule(Handlers& handlers)
{
    handlers.add("notification.get_current_notification", getCurrentNotification);
}

} // namespace server
