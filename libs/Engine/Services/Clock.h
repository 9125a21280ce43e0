#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

/// The wall clock and the time zone: the machine's, until a driver or a test sets them.
///
/// Once the clock exists, any thread may read the time.
class Clock {
public:
    static Clock& shared();

    /// Whole seconds since 1970 began in UTC.
    std::time_t now() const;
    /// The same moment, to the microsecond.
    std::chrono::microseconds preciseNow() const;

    /// Stops the clock at that time since 1970; from then on only `advance` moves it.
    void fix(std::chrono::microseconds time);
    /// Puts the clock forward, whether it is fixed or running.
    void advance(double seconds);

    /// Replaces the machine's zone by one that lies a constant distance east of UTC.
    void setUtcOffset(std::chrono::seconds offset) { _utcOffset = offset; }
    std::tm toLocal(std::time_t time) const;
    /// Fields beyond their range carry over, so day 32 is in the next month.
    std::time_t fromLocal(std::tm local) const;

private:
    std::atomic<bool> _fixed = false;
    /// In microseconds: the time itself while fixed, else the lead over the machine's clock.
    std::atomic<std::int64_t> _shift = 0;
    std::optional<std::chrono::seconds> _utcOffset;
};

} // namespace engine
