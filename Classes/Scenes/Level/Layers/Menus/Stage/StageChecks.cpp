/*
 * Reads the player state, without changing it, to tell whether a stage may start at once, whether
 * it may be swept, and how many levels are open; startQuestion builds on missingHitPoints.
 */
#include "Scenes/Level/Layers/Menus/Stage/StageChecks.h"

#include <algorithm>

using JsonBox::Value;

namespace {

constexpr int kFormationSlots = 9;

} // namespace

long missingHitPoints(const Value& state)
{
    long missing = 0;
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
        const std::string& uid = state["corp"][std::to_string(slot)].getString();
        if (uid.empty() || uid == "0")
            continue;
        const Value& samurai = state["samuri"][uid];
        // A samurai healed beyond the maximum lacks nothing.
        missing += std::max(0L, long(samurai["mhp"].getInt()) - long(samurai["hp"].getInt()));
    }
    return missing;
}

std::string startQuestion(const Value& state)
{
    const long missing = missingHitPoints(state);
    // Wounds come before the bag, so one question is asked at a time: lacking 30 with a population
    // of 20 gives item_hint_010, while 30 against 30 goes on to the bag.
    if (missing > 0 && state["user"]["population"].getInt() < missing)
        return "item_hint_010";
    if (long(state["item"].size()) >= long(state["user"]["bag"].getInt()))
        return "item_hint_106";
    return {};
}

bool stageWon(const Value& state, const std::string& level, const std::string& stage)
{
    return state["instance_attack_list"][level]["team_info"][stage]["status"].getInt() > 0;
}

std::size_t openLevels(const Value& state)
{
    return state["instance_attack_list"].size();
}
