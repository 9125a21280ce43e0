#pragma once

#include <string>

namespace drive {

struct Scope;

/// Runs a Lua file that has the verbs as its globals. Throws, with the file and line, when it fails.
void runJourney(const std::string& path, Scope& scope);

} // namespace drive
