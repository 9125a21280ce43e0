#include "Engine/Services/Clock.h"

#include "Engine/Base/Service.h"

namespace engine {

using std::chrono::microseconds;

Clock& Clock::shared()
{
    return service<Clock>();
}

std::time_t Clock::now() const
{
    return std::chrono::floor<std::chrono::seconds>(preciseNow()).count();
}

microseconds Clock::preciseNow() const
{
    if (_fixed)
        return microseconds(_shift);
    const auto machine = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::floor<microseconds>(machine) + microseconds(_shift);
}

void Clock::fix(microseconds time)
{
    _shift = time.count();
    _fixed = true;
}

void Clock::advance(double seconds)
{
    _shift += std::chrono::round<microseconds>(std::chrono::duration<double>(seconds)).count();
}

std::tm Clock::toLocal(std::time_t time) const
{
    std::tm local{};
    if (_utcOffset) {
        time += _utcOffset->count();
        ::gmtime_r(&time, &local);
        local.tm_gmtoff = _utcOffset->count();
    } else {
        ::localtime_r(&time, &local);
    }
    return local;
}

std::time_t Clock::fromLocal(std::tm local) const
{
    if (_utcOffset)
        return ::timegm(&local) - _utcOffset->count();
    local.tm_isdst = -1; // The zone's rules decide whether summer time holds on that date.
    return std::mktime(&local);
}

} // namespace engine
