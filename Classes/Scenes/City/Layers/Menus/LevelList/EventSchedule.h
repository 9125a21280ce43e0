#pragma once

#include "Json/Value.h"

#include <string>

/// When the levels of the list are open: the event stages' daily windows and the weekly double bonus.
///
/// The tables write their times on the wall clock of UTC+8; every time here is read as the moment it
/// names, so the result is the same in any time zone.
namespace schedule {

/// What an event row shows.
struct EventStage {
    enum class State { Open, BeforeOrOffDay, Over, LevelTooLow };
    State state = State::BeforeOrOffDay;
    /// The end of the window that is open now; 0 when none is.
    long windowEnd = 0;
    bool isOpen() const { return state == State::Open; }
};

/// Row of "json/event_stagelist.json" at the server time `now`, for a headquarters level.
EventStage eventStage(const JsonBox::Value& row, long now, int hqLevel);

/// The weekly double bonus of normal levels, from the entry "2" of "json/events.json".
struct DoubleBonus {
    bool shown = false;
    /// This week's end of the bonus.
    long end = 0;
};
DoubleBonus doubleBonus(const JsonBox::Value& event, long now);

} // namespace schedule
