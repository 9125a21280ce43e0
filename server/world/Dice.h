#pragma once

#include <cstdint>
#include <random>

namespace server::world {

/// Dice that give the same throws from the same seed on every machine and library, so that the world
/// made from a fixed seed is the same on every start.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// A whole number from 0 to `limit` - 1; 0 when `limit` is not positive.
    int below(int limit) { return limit > 0 ? int(_engine() % std::uint64_t(limit)) : 0; }
    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return high > low ? low + below(high - low + 1) : low; }
    std::uint64_t next() { return _engine(); }

private:
    std::mt19937_64 _engine;
};

} // namespace server::world
