#pragma once

#include "Json/Value.h"

#include <cstddef>

namespace server {

struct BattleTables;

/// What a level's "data.json" of the package says about its stages.
namespace levels {

/// The stages, in map order.
const JsonBox::Array& stagesOf(const JsonBox::Value& levelData);
/// The ids of the stages, in map order.
JsonBox::Array stageIds(const JsonBox::Value& levelData);
/// The items that the stage names as its rewards, {"iid", "num": 1} each; a stage that names none drops what
/// its level names.
JsonBox::Array dropsOf(const JsonBox::Value& levelData, const JsonBox::Value& stage);
/// The enemies of the stage at `index`, as {"corp", "samuri"} of a player state. No enemy is led by a
/// samurai of the player's own, the "samuri" of the player state, while the table has others.
JsonBox::Value enemiesOf(const JsonBox::Value& levelData, std::size_t index, const BattleTables& tables,
                         const JsonBox::Value& playerSamuri = JsonBox::Value::null());

} // namespace levels
} // namespace server
