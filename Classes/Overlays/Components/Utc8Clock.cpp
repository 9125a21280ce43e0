/*
 * Shifts a moment by eight hours and lets the UTC calendar routines do the rest, so the device's
 * own time zone plays no part in either direction.
 */
#include "Overlays/Components/Utc8Clock.h"

#include <iomanip>
#include <sstream>

namespace utc8 {

std::tm calendar(long time)
{
    const std::time_t shifted = time + kOffsetSeconds;
    std::tm result{};
    gmtime_r(&shifted, &result);
    return result;
}

std::optional<long> parse(const std::string& text, const char* format)
{
    std::tm wall{};
    std::istringstream input(text);
    input >> std::get_time(&wall, format);
    if (input.fail())
        return std::nullopt;
    // The text is first read as if it were UTC: "20:00:00" becomes 20:00 UTC, and taking off eight
    // hours gives the real moment, 12:00 UTC.
    return long(timegm(&wall)) - kOffsetSeconds;
}

} // namespace utc8
