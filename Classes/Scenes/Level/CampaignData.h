#pragma once

#include "Json/Value.h"

#include <optional>
#include <string>
#include <vector>

/// What the campaign reads of a level folder and of the player's progress in it.
namespace campaign {

/// The map icon of a stage, from its "icontype".
struct StageIcon {
    /// "soldier", "general" or "boss": the touch picture and the animation.
    std::string kind;
    /// "red", "green_mc" and the like; empty when the type names no colour group.
    std::string colour;
};
StageIcon stageIcon(int iconType);

/// The item ids that a stage's "reward" text names: none, one, or two split at the first comma.
std::vector<std::string> stageRewards(const std::string& reward);

/// "level/<id>/<name>" through the resource path rule, parsed; null when missing or unreadable. Each file is
/// read once, until the tables are loaded again or the store goes; copy what must outlive that.
const JsonBox::Value& loadLevelFile(int level, const std::string& name);
/// The stage entries of a level's "data.json".
const JsonBox::Array& stagesOf(const JsonBox::Value& levelData);
/// The player's "team_info" of a level: the stages opened, by id.
const JsonBox::Value& openedStages(int level);

/// How far the player has come in a level.
struct Progress {
    int stages = 0;
    int cleared = 0;
    /// Of every opened stage, cleared or not; a stage counts no more than three.
    int stars = 0;
    /// Cleared stages in whole percent; `emptyShows` for a level without stages.
    int percent(int emptyShows) const { return stages > 0 ? cleared * 100 / stages : emptyShows; }
    bool allThreeStars() const { return stars == 3 * stages; }
};
Progress progressOf(const JsonBox::Value& levelData, const JsonBox::Value& teamInfo);

/// Energy grows one point every three minutes up to ten; the server may hand out more.
struct Energy {
    static constexpr int kRegrowSeconds = 180;
    static constexpr int kCap = 10;
    int points = 0;
    /// Seconds to the next point; none when the energy is full.
    std::optional<long> countdown;
};
Energy energyAt(int stored, long secondsSinceRegrowth);

/// The formation's hit points, with the reserve covering what is missing.
struct Health {
    long shown = 0;
    long maximum = 0;
    /// The bar's share; 0 for a formation without samurai.
    float percent() const { return maximum > 0 ? float(shown) * 100.0f / float(maximum) : 0.0f; }
};
Health formationHealth(const JsonBox::Value& state);

/// Leaves for the scene of that id with the short black fade.
void switchScene(int id, int parameter);

} // namespace campaign
