#pragma once

#include "server/Handlers.h"
#include "server/Tables.h"

#include <string>

namespace server {

/// What a samurai stationed in the barrack or the house lends it, in percent, as the game shows it.
struct StationEffects {
    float houseCollect = 0;
    float barrackArmyCost = 0;
    float houseCollectCooldown = 0;
    float barrackCollect = 0;
};

/// The effects of the samurai with that id in `state`; none for an empty id or a missing record.
StationEffects stationEffects(const JsonBox::Value& state, const std::string& uid, const TableReader& read);
/// The samurai stationed in the building's entry of "city"; empty when nobody is.
std::string stationed(const JsonBox::Value& entry);
/// The level row of the building whose "ID" is its level.
JsonBox::Value currentRow(const JsonBox::Value& state, const std::string& building, const TableReader& read);
/// `base` with a bonus in percent, rounded up, as the game shows it.
int withBonus(int base, float bonus);

/// "KEY.garrison" and "KEY.finish_garrison" for the barrack or the house.
void addGarrison(Handlers& handlers, const std::string& key);

} // namespace server
