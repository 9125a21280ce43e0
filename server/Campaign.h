#pragma once

#include "Json/Value.h"

#include <cstdint>
#include <string>

namespace server {

/// The campaign's part of the player state: which levels and stages are open, the stars won, energy.
namespace campaign {

inline constexpr int kRegrowSeconds = 180;
inline constexpr int kEnergyCap = 10;

/// The stage ids of a level's "data.json", in map order.
using StageList = JsonBox::Array;

/// Records a win of `stage` in `level` with that many stars (kept at the best, 0 to 3). A first win opens
/// the next stage; a win of the last stage opens the first stage of `nextLevel`, when there is one.
/// False, changing nothing, when the stage is not open to the player.
bool recordWin(JsonBox::Value& state, const std::string& level, const StageList& stages,
               const std::string& stage, int stars, const std::string& nextLevel,
               const std::string& nextFirstStage);

/// Energy at `now`, grown one point every three minutes up to the cap, and the time that growth counts from.
void regrowEnergy(JsonBox::Value& state, std::int64_t now);

} // namespace campaign
} // namespace server
