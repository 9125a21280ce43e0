#pragma once

#include "Json/Value.h"

#include <string>
#include <vector>

// What the country war's page makes of the server's state, apart from its nodes.
namespace country_war {

/// The text of a refused sign-up, by the reply's "err".
std::string registrationErrorText(int err);

/// What the player's round is called: "失败" once out, else the name of the last reward tier of that
/// round's size, or "入围%d强" when no tier has that size.
std::string roundText(const JsonBox::Value& current, const JsonBox::Value& tiers);

/// The keys of the rounds fought, in the order of the keys' text, leaving out rounds without a fight.
std::vector<std::string> foughtRounds(const JsonBox::Value& last);

/// A server's or a country's number as the page writes it: "%d服" for an entrant, "%d区" elsewhere.
std::string serverText(int server);
std::string areaText(int area);

} // namespace country_war
