#pragma once

namespace bench {

/// How many times each sample repeats its work; the quick mode only shows that the figures come.
struct Effort {
    bool quick = false;
    int samples(int full) const { return quick ? 3 : full; }
};

/// Parsing a player state of a megabyte, over RapidJSON's own parse of the same text.
double jsonParseRatio(const Effort& effort);
/// Merging one reply's patch into a state of 5,000 items, over merging it into one of 50.
double mergeGrowthRatio(const Effort& effort);

} // namespace bench
