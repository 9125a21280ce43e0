/*
 * Makes the starting state of a player from a seed text that is parsed once and holds the profiles
 * by name.
 */
#include "server/Seed.h"

#include "server/world/Veteran.h"

#include <stdexcept>

namespace server {
namespace {

/// The profile that the practice world makes a late game of.
constexpr std::string_view kVeteran = "veteran";

} // namespace

const Seed& Seed::builtIn()
{
    // Made at the first call; the language lets only one thread do it while others wait.
    static const Seed seed(kSeedText);
    return seed;
}

Seed::Seed(std::string_view text)
{
    std::string error;
    _seed = JsonBox::Value::parse(text, &error);
    if (!_seed["profiles"].isObject())
        throw std::invalid_argument("the seed is unreadable: " + error);
}

bool Seed::hasProfile(std::string_view profile) const
{
    return _seed["profiles"][profile].isObject();
}

JsonBox::Value Seed::playerState(std::string_view profile, const std::string& uid) const
{
    if (!hasProfile(profile))
        throw std::invalid_argument("there is no profile \"" + std::string(profile) + "\"");
    // A copy, so that neither the uid nor the growth below reaches the seed shared by later
    // players.
    JsonBox::Value state = _seed["profiles"][profile];
    state.member("user").member("uid") = uid;
    if (profile == kVeteran)
        world::growVeteran(state);
    return state;
}

} // namespace server
