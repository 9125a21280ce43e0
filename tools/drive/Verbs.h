#pragma once

#include <span>

namespace drive {

class LuaCall;
class Stage;
class WarningWatch;

/// What the verbs act on.
struct Scope {
    Stage& stage;
    WarningWatch& warnings;
};

/// A function that journeys can call. It fails by throwing.
struct Verb {
    enum class When { Always, AfterLaunch };

    const char* name;
    When when;
    void (*run)(Scope& scope, LuaCall& call);
};

std::span<const Verb> verbs();

} // namespace drive
