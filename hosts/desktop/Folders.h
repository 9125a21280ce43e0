#pragma once

#include <string>

namespace desktop {

/// The folder of the running executable.
std::string programDirectory();
/// The game's folder under the XDG data folder. Throws when the user has no home.
std::string defaultDataDirectory();

} // namespace desktop
