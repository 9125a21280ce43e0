#pragma once

#include "Json/Value.h"

#include <string>
#include <string_view>

namespace server {

/// The text of seed.json, built into the server.
extern const char* const kSeedText;

/// What a new player starts with, by profile: "new", or "veteran" with everything open.
class Seed {
public:
    static const Seed& builtIn();

    explicit Seed(std::string_view text);

    bool hasProfile(std::string_view profile) const;
    /// The whole player state of a new player. Throws for an unknown profile.
    JsonBox::Value playerState(std::string_view profile, const std::string& uid) const;
    /// The server-wide notice that every reply repeats.
    const JsonBox::Value& backendBroadcast() const { return _seed["backend_broadcast"]; }

private:
    JsonBox::Value _seed;
};

} // namespace server
