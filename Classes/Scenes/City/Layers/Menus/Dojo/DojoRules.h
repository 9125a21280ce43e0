#pragma once

#include <cstdint>
#include <string>

// What the dojo's training slots show: how far a training has come, and what the next slot costs.
namespace dojo {

/// A training as its slot shows it.
struct Progress {
    /// Seconds still to go, never below 0.
    int left;
    /// Experience gained so far, out of the stay's whole amount.
    std::int64_t gained;
};

/// The training `elapsed` seconds into a stay of `stay` seconds that brings `exp` in all. A stay of no
/// length is over at once and has brought everything.
Progress progress(float stay, long elapsed, std::int64_t exp);

/// The price of the next slot while `open` slots are open, as its row shows it: empty where there is
/// no price (no slot open yet, or none beyond the ninth).
std::string nextSlotPrice(int open);

} // namespace dojo
