/*
 * Works out game rules from the loaded tables and the player's data: the arena cost of the corps,
 * whether a weekly event is running, and whether a level entry has fewer than two team records.
 * Nothing is cached, so each call reflects the data as it stands.
 */
#include "Engine/Services/Clock.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"

#include <algorithm>
#include <ctime>

using JsonBox::Value;

namespace {

// Joins date and time into text such as "2024/03/05 08:00:00"; text that does not parse gives an
// empty result, which closes the event.
std::optional<std::time_t> localTimeOf(const Value& event, const char* field)
{
    const std::string text = event["date"].getString() + " " + event[field].getString();
    std::tm local{};
    if (!strptime(text.c_str(), "%Y/%m/%d %H:%M:%S", &local))
        return {};
    return engine::Clock::shared().fromLocal(local);
}

} // namespace

int DatModule::calculateArenaBattleCost() const
{
    constexpr int kCostPerSamuri = 100;
    constexpr int kCostPerLevelAndRarity = 10;

    int cost = 0;
    for (const std::string& uid : DatModuleUtil::corpsMembers()) {
        const Value& record = DatModuleUtil::ownedSamuri(uid);
        const int rarity =
            DatModuleUtil::intOf(DatModuleUtil::tableRow(_samuriTable, record["sid"].getString())["Rare"]);
        // Level 1 costs the flat 100; level 5 with rarity 3 costs 4 * 10 * 3 + 100 = 220.
        cost += (record["lv"].getInt() - 1) * kCostPerLevelAndRarity * rarity + kCostPerSamuri;
    }
    return cost;
}

bool DatModule::isEventAvailable(const std::string& eventId) const
{
    constexpr long kWeek = 604800;

    const Value& event = DatModuleUtil::getValueByID(_eventsTable["event"]["base"], eventId);
    // The flag may be stored as a number or as text, so both readings are tried.
    const bool isOpen = event["isOpen"].getInt() != 0 || DatModuleUtil::intOf(event["isOpen"]) != 0;
    const auto start = localTimeOf(event, "startTime");
    const auto end = localTimeOf(event, "endTime");
    if (!isOpen || !start || !end)
        return false;
    const std::time_t now = engine::Clock::shared().now();
    // Moves the window on by whole weeks: 15 days after the start, 1296000 / 604800 truncates to
    // 2, so both ends shift by 14 days.
    const long shift = long(float(now - *start) / float(kWeek)) * kWeek;
    return DatModuleUtil::getTimeDiffBetweenNowAndServerTime(*end + shift) < 0 && *start + shift <= now &&
           now <= *end + shift;
}

bool DatModule::checkNewLevels() const
{
    return std::ranges::any_of(_userDataServer["instance_attack_list"].getObject(),
                               [](const auto& level) { return level.second["team_info"].size() < 2; });
}
