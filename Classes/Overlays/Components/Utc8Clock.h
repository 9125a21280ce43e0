#pragma once

#include <ctime>
#include <optional>
#include <string>

/// The game's schedules are written in the wall-clock time of UTC+8, wherever the player is.
namespace utc8 {

inline constexpr long kOffsetSeconds = 8 * 3600;

/// The calendar date and time of UTC+8 at a moment given in seconds since 1970.
std::tm calendar(long time);
/// The moment that a UTC+8 wall-clock text such as "2024-05-01 20:00:00" names; none when the text does
/// not fit the format.
std::optional<long> parse(const std::string& text, const char* format = "%Y-%m-%d %H:%M:%S");

} // namespace utc8
