#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace server {

/// Seconds since 1970 began in UTC, as the server sees them.
using Clock = std::function<std::int64_t()>;

/// The server's dice, seeded so that a run can be repeated.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : _engine(seed) {}

    /// A whole number from 0 to `limit` - 1; 0 when `limit` is not positive.
    int below(int limit) { return limit > 0 ? std::uniform_int_distribution<int>(0, limit - 1)(_engine) : 0; }

private:
    std::mt19937_64 _engine;
};

} // namespace server
