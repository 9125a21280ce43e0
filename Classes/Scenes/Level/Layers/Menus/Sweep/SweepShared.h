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

/// Runs the checks in order. The first that is short asks its question; confirming it goes on with the
/// next check. After the last comes the bag: with room the sweep is sent, without it one more question.
class Gate {
public:
    Gate(engine::Node* menu, std::vector<Check> checks, int bagTag, std::function<void()> send);

    void run() { runFrom(0, 0); }

private:
    void runFrom(std::size_t index, int previousTag);
    void bagStep();

    engine::Node* _menu;
    std::vector<Check> _checks;
    int _bagTag;
    std::function<void()> _send;
};

} // namespace sweep
