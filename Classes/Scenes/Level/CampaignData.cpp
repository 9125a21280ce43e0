/*
 * Turns level files and the player's data into the small values that the campaign map draws. Level
 * files go through one cache in DatModule, and openedStages looks into the player's data in the
 * same store. progressOf joins the two by stage id. The other calculations depend on their
 * arguments alone, while switchScene replaces the running scene.
 */
#include "Scenes/Level/CampaignData.h"

#include "App/TransitionScene.h"
#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace campaign {
namespace {

constexpr int kMaxStars = 3;
constexpr int kFormationSlots = 9;
constexpr std::array<const char*, 8> kColourGroups{"red",    "green",    "blue",    "yellow",
                                                   "red_mc", "green_mc", "blue_mc", "yellow_mc"};

} // namespace

// Types run in threes, soldier, general, boss, with one triple to a colour group. Type 14 gives t
// = 13: 13 % 3 = 1 is a general and 13 / 3 = 4 is "red_mc". From type 25 up the colour stays
// empty.
StageIcon stageIcon(int iconType)
{
    const int t = iconType - 1;
    // The remainder keeps the sign of t, so type 0 is a boss like every remainder but 0 and 1.
    const int kind = t % 3;
    StageIcon icon{kind == 0 ? "soldier" : kind == 1 ? "general" : "boss", ""};
    if (t >= -2 && t <= 2)
        icon.colour = kColourGroups[0];
    else if (t >= 3 && t < 3 * int(kColourGroups.size()))
        icon.colour = kColourGroups[std::size_t(t / 3)];
    return icon;
}

// Only the first comma splits: "7,8,9" gives "7" and "8,9", and "7," gives just "7".
std::vector<std::string> stageRewards(const std::string& reward)
{
    if (reward.empty() || reward == "0")
        return {};
    const std::size_t comma = reward.find(',');
    if (comma == std::string::npos)
        return {reward};
    std::vector<std::string> items{reward.substr(0, comma)};
    if (comma + 1 < reward.size())
        items.push_back(reward.substr(comma + 1));
    return items;
}

const JsonBox::Value& loadLevelFile(int level, const std::string& name)
{
    const std::string path = getUpgradablePathFromRelativePath(fmt::format("level/{}/{}", level, name));
    JsonBox::Object& known = DatModule::sharedDatModule()->_levelFiles;
    const auto [entry, isNew] = known.try_emplace(path);
    // A file that fails to load keeps its null entry, so the next call does not try it again.
    if (isNew)
        DatModule::loadJsonFile(path.c_str(), &entry->second);
    return entry->second;
}

const JsonBox::Array& stagesOf(const JsonBox::Value& levelData)
{
    return levelData["EnemyPosList"]["EnemyPos"].getArray();
}

const JsonBox::Value& openedStages(int level)
{
    return DatModule::sharedDatModule()
        ->_userDataServer["instance_attack_list"][std::to_string(level)]["team_info"];
}

// Two stages cleared with 3 and 5 stars, one open with 1 and two unopened give 2 cleared of 5 and
// 3 + 3 + 1 = 7 stars.
Progress progressOf(const JsonBox::Value& levelData, const JsonBox::Value& teamInfo)
{
    Progress progress;
    for (const JsonBox::Value& stage : stagesOf(levelData)) {
        ++progress.stages;
        const JsonBox::Value& entry = teamInfo[stage["id"].getString()];
        if (!entry.isObject())
            continue;
        // Stars are earned in any fight won, whether or not the stage's mark shows it cleared.
        progress.stars += std::clamp(entry["star"].getInt(), 0, kMaxStars);
        if (entry["status"].getInt() > 0)
            ++progress.cleared;
    }
    return progress;
}

// Stored 7 and 400 seconds give 7 + 2 = 9 points and 180 - 40 = 140 seconds to go. Stored points
// above the cap are kept.
Energy energyAt(int stored, long secondsSinceRegrowth)
{
    Energy energy{stored, std::nullopt};
    if (stored >= Energy::kCap)
        return energy;
    // A clock that went back counts as no time at all.
    const long elapsed = std::max(0L, secondsSinceRegrowth);
    const long grown = long(stored) + elapsed / Energy::kRegrowSeconds;
    if (grown >= Energy::kCap) {
        energy.points = Energy::kCap;
        return energy;
    }
    energy.points = int(grown);
    energy.countdown = Energy::kRegrowSeconds - elapsed % Energy::kRegrowSeconds;
    return energy;
}

Health formationHealth(const JsonBox::Value& state)
{
    long hp = 0;
    Health health;
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
        const std::string& uuid = state["corp"][std::to_string(slot)].getString();
        if (uuid.empty() || uuid == "0")
            continue;
        // A samurai that the state no longer holds adds nothing.
        const JsonBox::Value& samurai = state["samuri"][uuid];
        hp += samurai["hp"].getInt();
        health.maximum += samurai["mhp"].getInt();
    }
    // 300 hit points of 500 with a population of 120 show as 420; a population of 900 stops at
    // 500.
    health.shown = std::min(hp + state["user"]["population"].getInt(), health.maximum);
    return health;
}

void switchScene(int id, int parameter)
{
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(id, parameter);
        engine::Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}

} // namespace campaign
