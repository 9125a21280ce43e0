#pragma once

#include <string>

namespace drive {

struct Scope;

/// Runs a Lua file that has the verbs as its globals. Throws, with the file and line, when it fails.
void runJourney(const std::string& path, Scope& scope);
/// The same for a journey's text, which is called by the name given in messages.
void runJourneyText(const std::string& text, const std::string& name, Scope& scope);

} // namespace drive
