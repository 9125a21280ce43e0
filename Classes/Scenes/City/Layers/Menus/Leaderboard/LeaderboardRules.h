#pragma once

#include "Json/Value.h"

#include <string>

// The leaderboards' rules, apart from their nodes.
namespace leaderboard {

/// What one of the six rankings asks for and shows.
struct Ranking {
    const char* request;
    /// The field of a row that the ranking is by.
    const char* field;
    const char* caption;
};

/// The ranking of a tab key "0" to "5"; null for any other key.
const Ranking* rankingFor(const std::string& key);

/// The request of a tab: the six rankings always ask their own, other keys what the table names.
std::string requestFor(const JsonBox::Value& table, const std::string& key);

/// The title row earned by a reputation: the first whose score is not below it; the last for a reputation
/// above every score; -1 without titles.
int titleIndexFor(int reputation, const JsonBox::Value& scores);

} // namespace leaderboard
