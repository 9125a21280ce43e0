#pragma once

#include <string>

/// The experience a target gains from one material, as the merge menu previews it: rarer materials give
/// more, higher levels more still. Rarities 9 and 99 count as 5. Computed in double precision in this
/// order; the server's own rule agrees with it.
int mergeGain(const std::string& targetRarity, const std::string& materialRarity, long materialLevel);
/// The running total to which each gain is added in double precision and cut back to an integer.
int addGain(int total, const std::string& targetRarity, const std::string& materialRarity, long materialLevel);
