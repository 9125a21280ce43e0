#pragma once

#include <cstdint>

namespace engine {

/// Chance for play and looks, never for secrets. A seed gives the same draws on every machine.
class Random {
public:
    static Random& shared();

    /// Starts from a seed that differs from run to run.
    Random();
    void seed(std::uint64_t seed) { _state = seed; }

    /// From 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count);
    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    /// From 0 up to, but not including, 1.
    float unit();
    float uniform(float low, float high) { return low + (high - low) * unit(); }

private:
    std::uint64_t nextBits();

    std::uint64_t _state;
};

} // namespace engine
