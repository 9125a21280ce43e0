#pragma once

#include "Json/Value.h"

#include <array>
#include <string>
#include <vector>

// What the vassal menu decides from the player state and the tables alone: which positions are open,
// which neighbours are linked, how an attribute's source reads, and when the effects of a refresh play.
namespace vassal {

inline constexpr int kPositions = 5;
/// The headquarters level from which positions 1 to 5 open.
inline constexpr std::array<int, kPositions> kVassalOpenLevels{5, 15, 30, 50, 55};
/// Attributes whose ids these are link a position to a neighbour of the same kind.
inline constexpr std::array<int, 3> kVassalLinkIds{1004, 1008, 1012};
inline constexpr int kReplacementCoin = 10000;
inline constexpr int kRefreshSouls = 300;

/// Flag k: position k + 1 and its neighbour on the ring (5 wraps to 1).
using Links = std::array<bool, kPositions>;

/// Position `index` (0 to 4) at this headquarters level.
bool isOpen(int index, long hqLevel);
bool isLinkId(long attributeId);
/// The links of "vassal"."pos"; a missing or null record counts as attribute 0.
Links linksOf(const JsonBox::Value& positions);
/// The two links that position `index` takes part in: the one before it and its own.
bool isLinked(const Links& links, int index);

/// The attribute's source beneath its value: "(由周身防御12.5%转化)" for type "2" and rate 125.
std::string sourceText(const std::string& type, long rate, const std::string& postfix);
/// The string id of the effect's name: attack, defence or hit points.
const char* effectNameId(const std::string& type);

/// When the effects of a refresh play, in seconds after the reply.
struct RefreshTimeline {
    std::vector<int> broken;
    /// Each link formed, with the delay of its connection.
    std::vector<std::pair<int, float>> formed;
    /// Only when the vassal skill shows.
    float circle = -1;
    float achieved = -1;
    /// When the refresh button takes taps again.
    float enableAt = 0;
};
RefreshTimeline refreshTimeline(const Links& before, const Links& after, bool skillShown);

} // namespace vassal
