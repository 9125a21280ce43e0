#include "server/Handlers.h"
#include "server/Tables.h"
#include "server/modules/Rewards.h"
#include "server/modules/StoreTables.h"

namespace server {
namespace {

using JsonBox::Value;

constexpr std::int64_t kDay = 24 * 3600;
/// Beijing time, in which the windows are set.
constexpr std::int64_t kUtc8 = 8 * 3600;
/// The daily window of the push reward: from noon for an hour.
constexpr std::int64_t kWindowStart = 12 * 3600;
constexpr std::int64_t kWindowLength = 3600;
constexpr int kWindowClosed = 10801;
constexpr int kAlreadyTaken = 10802;

std::int64_t windowOfDay(std::int64_t day)
{
    return day * kDay + kWindowStart - kUtc8;
}

/// The reward of a day's window: the rows of the push table take their turns, one a day.
std::string rewardOfDay(std::int64_t day)
{
    const JsonBox::Array& rows = contentTable("json/base_push.json")["push"]["base"].getArray();
    if (rows.empty())
        return std::to_string(day);
    return rowId(rows[std::size_t(day % std::int64_t(rows.size()))]);
}

/// Brings the player's notification to the window that is open or comes next, and the one after it. A
/// window keeps whether its reward was taken.
Value& currentNotification(Request& request)
{
    std::int64_t day = (request.now + kUtc8) / kDay;
    if (windowOfDay(day) + kWindowLength <= request.now)
        ++day;
    const std::int64_t start = windowOfDay(day);
    Value& notification = request.state.member("notification");
    if (notification["start_time"].getInt64() == start)
        return notification;
    notification = Value(JsonBox::Object{
        {"id", rewardOfDay(day)},
        {"start_time", start},
        {"end_time", start + kWindowLength},
        {"status", 0},
        {"next", Value(JsonBox::Object{{"id", rewardOfDay(day + 1)}, {"start_time", windowOfDay(day + 1)}})},
    });
    return notification;
}

Reply getCurrentNotification(Request& request)
{
    currentNotification(request);
    return Reply::ok();
}

/// The reward of the window that is open, once: {reward id}.
Reply getNotificationReward(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value& notification = currentNotification(request);
    if (request.now < notification["start_time"].getInt64() ||
        request.args[0].getString() != notification["id"].getString())
        return refuseWith(kWindowClosed);
    if (notification["status"].getInt() != 0)
        return refuseWith(kAlreadyTaken);
    for (const Value& row : contentTable("json/base_push.json")["push"]["base"].getArray())
        if (rowId(row) == notification["id"].getString())
            rewards::giveItem(request.state, row["item"].getString(), rewards::number(row["count"]));
    notification.member("status") = 1;
    return Reply::ok();
}

} // namespace

void addNotificationModule(Handlers& handlers)
{
    handlers.add("notification.get_current_notification", getCurrentNotification);
    handlers.add("notification.get_notification_reward", getNotificationReward);
}

} // namespace server
