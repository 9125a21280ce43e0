/*
 * Decides from table rows and a given server time whether an event stage or the weekly double
 * bonus is open, and when it ends. eventStage checks the level limit, then the overall period and
 * weekday, then two daily windows, and the first check that settles the matter returns. Nothing is
 * kept between calls, so the caller passes `now` and asks again when time has moved on.
 */
#include "Scenes/City/Layers/Menus/LevelList/EventSchedule.h"

#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Utc8Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace schedule {
namespace {

constexpr long kDaySeconds = 86400;
constexpr long kWeekSeconds = 7 * kDaySeconds;

bool listsWeekday(const std::string& week, int weekday)
{
    // The list is split at commas, so "0,6" names Sunday and Saturday in tm_wday's numbering. The
    // digit check keeps an empty entry from counting as Sunday, because atoi returns 0 for it.
    std::istringstream days(week);
    for (std::string day; std::getline(days, day, ',');)
        if (day.find_first_of("0123456789") != std::string::npos && std::atoi(day.c_str()) == weekday)
            return true;
    return false;
}

// Callers treat the start as inside the window and the end as outside: a window from 12:00 to
// 14:00 is closed at 14:00 sharp.
struct Window {
    long start;
    long end;
};

/// The window of today's date between two times of day, moved on by whole periods up to `now`.
std::optional<Window> windowOf(const std::string& date, const JsonBox::Value& row, const char* start,
                               const char* end, long period, long least, long now, long& shifts)
{
    const auto from = utc8::parse(date + row[start].getString());
    const auto to = utc8::parse(date + row[end].getString());
    if (!from || !to)
        return std::nullopt;
    // A period of 0 would divide by nothing; such a row opens in today's windows alone.
    shifts = period > 0 ? std::max(least, (now - *from) / period) : 0;
    return Window{*from + shifts * period, *to + shifts * period};
}

} // namespace

EventStage eventStage(const JsonBox::Value& row, long now, int hqLevel)
{
    EventStage stage;
    const int limit = DatModuleUtil::intOf(row["levellimit"]);
    // A limit of 0 admits every level and a negative one admits none. With a limit of 5, level 4
    // is refused and level 5 passes.
    if (limit < 0 || (limit != 0 && hqLevel < limit)) {
        stage.state = EventStage::State::LevelTooLow;
        return stage;
    }
    const auto first = utc8::parse(row["opentime"].getString());
    const auto last = utc8::parse(row["timelimit"].getString());
    const std::tm today = utc8::calendar(now);
    // Both ends of the overall period belong to it. If either time can't be parsed, the stage
    // counts as outside the period.
    const bool inPeriod = first && last && now >= *first && now <= *last;
    if (!inPeriod || !listsWeekday(row["week"].getString(), today.tm_wday)) {
        stage.state = last && now > *last ? EventStage::State::Over : EventStage::State::BeforeOrOffDay;
        return stage;
    }

    const long period = long(DatModuleUtil::intOf(row["cycle"])) * kDaySeconds;
    // tm_year counts from 1900 and tm_mon from 0. The trailing space separates the date from the
    // time of day that windowOf appends.
    const std::string date =
        fmt::format("{:04d}-{:02d}-{:02d} ", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    long shifts = 0;
    const auto first1 = windowOf(date, row, "startTime1", "endTime1", period, LONG_MIN / 2, now, shifts);
    if (first1 && now >= first1->start && now < first1->end) {
        stage.state = EventStage::State::Open;
        stage.windowEnd = first1->end;
        return stage;
    }
    long unused = 0;
    // The second window is moved on by at least as many periods as the first.
    const auto second =
        windowOf(date, row, "startTime2", "endTime2", period, std::max(0L, shifts), now, unused);
    if (second && now >= second->start && now < second->end) {
        stage.state = EventStage::State::Open;
        stage.windowEnd = second->end;
    } else {
        // With windows 12:00 to 14:00 and 18:00 to 20:00, 15:00 gives BeforeOrOffDay, because the
        // second is still to come, and 21:00 gives Over.
        stage.state =
            second && now > second->end ? EventStage::State::Over : EventStage::State::BeforeOrOffDay;
    }
    return stage;
}

DoubleBonus doubleBonus(const JsonBox::Value& event, long now)
{
    DoubleBonus bonus;
    if (DatModuleUtil::intOf(event["isOpen"]) == 0)
        return bonus;
    const std::string date = event["date"].getString();
    const auto start = utc8::parse(date + " " + event["startTime"].getString(), "%Y/%m/%d %H:%M:%S");
    const auto end = utc8::parse(date + " " + event["endTime"].getString(), "%Y/%m/%d %H:%M:%S");
    if (!start || !end)
        return bonus;
    // The bonus comes back every week at the same hours.
    const long weeks = long(double(now - *start) / double(kWeekSeconds));
    // The fraction of a week is cut off: 17 days after the first start makes 2 weeks, so both
    // times move on by 14 days. The end is filled in even when the bonus isn't running, so callers
    // go by `shown`.
    bonus.end = *end + weeks * kWeekSeconds;
    bonus.shown = now >= *start + weeks * kWeekSeconds && now < bonus.end;
    return bonus;
}

} // namespace schedule
