/*
 * Turns the vassal positions and their attributes into answers for display, keeping no state
 * between calls. Links are computed from the position records for one moment; a refresh compares
 * the links from before and after, and the differences become a timeline of delays in seconds.
 */
#include "Scenes/City/Layers/Menus/Vassal/VassalRules.h"

#include <algorithm>
#include <sstream>

namespace vassal {

namespace {

constexpr float kBreakSeconds = 0.5f;
constexpr float kConnectSeconds = 1.0f;
constexpr float kCircleSeconds = 1.5f;
constexpr float kAchievedSeconds = 0.5f;

long attributeAt(const JsonBox::Value& positions, int index)
{
    const JsonBox::Value& record = positions[std::to_string(index + 1)];
    return record.isObject() ? long(record["id"].getInt64()) : 0;
}

} // namespace

bool isOpen(int index, long hqLevel)
{
    // The range is tested first, so a bad index never reaches the array. Index 2 opens at level
    // 30.
    return index >= 0 && index < kPositions && hqLevel >= kVassalOpenLevels[std::size_t(index)];
}

bool isLinkId(long attributeId)
{
    return std::ranges::count(kVassalLinkIds, attributeId) > 0;
}

Links linksOf(const JsonBox::Value& positions)
{
    Links links{};
    for (int k = 0; k < kPositions; ++k)
        links[std::size_t(k)] = isLinkId(attributeAt(positions, k)) && isLinkId(attributeAt(positions, (k + 1) % kPositions));
    return links;
}

bool isLinked(const Links& links, int index)
{
    if (index < 0 || index >= kPositions)
        return false;
    // Index 0 takes part in flags 4 and 0, index 3 in flags 2 and 3.
    const int before = index == 0 ? kPositions - 1 : index - 1;
    return links[std::size_t(before)] || links[std::size_t(index)];
}

std::string sourceText(const std::string& type, long rate, const std::string& postfix)
{
    const bool simplified = postfix == "_sc";
    // A type other than "1" or "2" reads as hit points, whose wording is the same in both scripts.
    std::string prefix = type == "1"   ? (simplified ? "(由周身攻击" : "(由周身攻擊")
                         : type == "2" ? (simplified ? "(由周身防御" : "(由周身防禦")
                                       : "(由周身血量";
    // The stream's default form: 25 reads 2.5 and 30 reads 3.
    std::ostringstream share;
    share << double(rate) / 10.0;
    return prefix + share.str() + "%" + "转化)";
}

const char* effectNameId(const std::string& type)
{
    return type == "1" ? "effect_atk" : type == "2" ? "effect_def" : "effect_hp";
}

RefreshTimeline refreshTimeline(const Links& before, const Links& after, bool skillShown)
{
    RefreshTimeline timeline;
    for (int k = 0; k < kPositions; ++k)
        if (before[std::size_t(k)] && !after[std::size_t(k)])
            timeline.broken.push_back(k);
    // Broken links share one break time, while formed links connect one after another. With one
    // broken, two formed and the skill shown, the links form at 0.5 and 1.5, the circle plays at
    // 2.5, the achieved effect at 4.0, and the button returns at 4.5.
    float t = timeline.broken.empty() ? 0 : kBreakSeconds;
    for (int k = 0; k < kPositions; ++k)
        if (!before[std::size_t(k)] && after[std::size_t(k)]) {
            timeline.formed.emplace_back(k, t);
            t += kConnectSeconds;
        }
    if (skillShown) {
        timeline.circle = t;
        t += kCircleSeconds;
        timeline.achieved = t;
        t += kAchievedSeconds;
    }
    timeline.enableAt = t;
    return timeline;
}

} // namespace vassal
