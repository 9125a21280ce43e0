#pragma once

#include "Engine/Scene/Node.h"
#include "Json/Value.h"

#include <functional>
#include <string>
#include <vector>

class YKVList;

// What the level sweep and the stage sweep share: the texts of their outcome rows, the list that shows
// them, and the checks that may ask the player before a sweep is sent.

namespace sweep {

/// One outcome row is listed a second.
inline constexpr float kRowSeconds = 1.0f;
/// Lists move to their newest row in this time.
inline constexpr float kScrollSeconds = 0.5f;
inline constexpr float kRowFontSize = 20;
/// The name of the timer that lists the rows.
inline constexpr const char* kListingTimer = "sweep.listing";

// The outcome of one round, as the server reports it.
inline constexpr int kStatWon = 0;
inline constexpr int kStatNotCleared = 1;
inline constexpr int kStatNoEnergy = 2;
inline constexpr int kStatBagFull = 3;

// The tags of the questions before a sweep, which say which check they answer.
inline constexpr int kTagPopulation = 1;
inline constexpr int kTagEnergy = 2;
inline constexpr int kTagFreeSweeps = 3;
inline constexpr int kTagLevelGold = 4;
inline constexpr int kTagLevelBag = 4;
inline constexpr int kTagStageGold = 3;
inline constexpr int kTagStageBag = 3;
/// A level sweep after the day's free ones costs this much gold.
inline constexpr int kLevelSweepGold = 20;

/// Whether the row won an item: "iid" is neither empty nor "0".
bool wonItem(const JsonBox::Value& row);
/// The text of the n-th outcome row, counted from 1.
std::string rowText(const JsonBox::Value& row, int n);
/// Adds the text as a black row at the bottom; once the rows overflow, the list moves to show it.
void appendRow(YKVList& list, const std::string& text);

/// The player's number at "user".key.
int userNumber(const char* key);
/// How many items the player holds.
int heldItems();
/// The level's "data.json"; null when it is missing.
JsonBox::Value loadLevel(const std::string& levelId);
/// The population that the level asks for.
int levelCaps(const JsonBox::Value& level);
/// Black text for a confirmation's text box.
std::string inBlack(const std::string& text);

/// One thing that a sweep may lack, and the question asked about it.
struct Check {
    /// The confirmation's tag.
    int tag;
    std::function<bool()> isShort;
    /// The question after the player confirmed the one tagged `previousTag` (0 when none was asked yet).
    /// Empty: no question, and then the check is passed over or, with `sendWhenUnasked`, the sweep is sent.
    std::function<std::string(int previousTag)> question;
    bool sendWhenUnasked = false;
};

/// What a level sweep may lack: population (1), energy for every stage (2), free sweeps (3), and gold
/// for a paid one (4), asked about only after the free sweeps.
std::vector<Check> levelChecks(int caps, int stages);
/// What a stage sweep of `rounds` may lack: population (1), energy (2), gold (3). Short of gold alone it
/// is sent at once; after a warning the player is asked once more, with `sizeQuestion` after energy.
std::vector<Check> stageChecks(int caps, int energy, int gold, const std::string& sizeQuestion);

/// Puts a question to the player under a tag; `onConfirm` runs if the player agrees.
using Asker = std::function<void(const std::string& question, int tag, std::function<void()> onConfirm)>;
/// Asks with a centred confirmation over the menu, which is dropped if the menu has gone.
Asker confirmOver(engine::Node* menu);

/// Runs the checks in order. The first that is short asks its question; confirming it goes on with the
/// next check. After the last comes the bag: with room the sweep is sent, without it one more question.
class Gate {
public:
    Gate(std::vector<Check> checks, int bagTag, std::function<void()> send, Asker ask);

    void run() { runFrom(0, 0); }

private:
    void runFrom(std::size_t index, int previousTag);
    void bagStep();

    std::vector<Check> _checks;
    int _bagTag;
    std::function<void()> _send;
    Asker _ask;
};

} // namespace sweep
