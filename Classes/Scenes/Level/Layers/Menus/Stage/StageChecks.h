#pragma once

#include "Json/Value.h"

#include <string>
#include <vector>

// What the stage start checks in the player state before it asks to fight.

/// Hit points that the formation's samurai lack; empty slots and missing samurai count nothing.
long missingHitPoints(const JsonBox::Value& state);

/// Why the start asks the player first: the string id of the question, or empty to start at once.
std::string startQuestion(const JsonBox::Value& state);

/// Whether the player has won the stage at least once, so that it may be swept.
bool stageWon(const JsonBox::Value& state, const std::string& level, const std::string& stage);

/// The number of levels open to the player.
std::size_t openLevels(const JsonBox::Value& state);
