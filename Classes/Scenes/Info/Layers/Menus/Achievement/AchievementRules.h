#pragma once

#include "Json/Value.h"

#include <map>
#include <string>
#include <vector>

// The rules of the tasks and achievements menu, apart from its nodes.
namespace achievements {

enum Status : int { kOpen = 0, kDone = 1, kTaken = 2 };

/// A table's or an entry's count, kept as a text or as a number; 0 for a text that starts with no whole
/// number within an int's range.
int number(const JsonBox::Value& value);

/// current × 100 / target in whole percent; 0 for a target of 0.
int percentOf(long long current, long long target);

/// The player's entry of a task in "task"."list" by its integer id, or null.
const JsonBox::Value& taskEntry(const JsonBox::Value& list, int id);

/// The indexes of the task table's rows in the order they are listed: the finished, then the open (a task
/// with no entry is open), then those whose reward was taken; any other status is left out.
std::vector<std::size_t> taskOrder(const JsonBox::Value& tasks, const JsonBox::Value& list);

/// The percentage that an open task shows, from its table row and its entry (which may be null).
int taskPercent(const JsonBox::Value& task, const JsonBox::Value& entry);

/// The rows of each achievement tab ("1" to "4"), as indexes in text: first every claimable row, then every
/// open row whose linked achievement is claimed or that has none. Claimed rows are left out.
std::map<std::string, std::vector<std::string>> achievementGroups(const JsonBox::Value& rows);

/// What a task's shortcut does.
struct Shortcut {
    enum Kind { kNone, kBuilding, kStore, kMenu, kArena };
    Kind kind = kNone;
    /// The building's key or the menu's scene file.
    std::string target;
};
Shortcut shortcutFor(const std::string& code);

} // namespace achievements
