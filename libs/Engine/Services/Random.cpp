#include "Engine/Services/Random.h"

#include "Engine/Base/Service.h"

#include <limits>
#include <random>

namespace engine {

Random& Random::shared()
{
    return service<Random>();
}

Random::Random() : _state(std::random_device()()) {}

int Random::below(int count)
{
    return count > 0 ? static_cast<int>(nextBits() % static_cast<std::uint64_t>(count)) : 0;
}

float Random::unit()
{
    // With more bits than a float holds, a draw could round up to 1.
    constexpr int kBits = std::numeric_limits<float>::digits;
    return static_cast<float>(nextBits() >> (64 - kBits)) / (1 << kBits);
}

// SplitMix64. The standard distributions are avoided because their draws differ between libraries.
std::uint64_t Random::nextBits()
{
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace engine
