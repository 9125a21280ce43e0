#pragma once

#include <optional>
#include <string>

namespace desktop {

enum class Program { Game, Driver };

/// What the command line asks for.
struct Options {
    /// Empty when the program is to choose.
    std::string dataDirectory;
    int width = 1136;
    int height = 640;
    /// A real server's router; empty for the practice server inside the host.
    std::string router;
    /// What the practice server's new players start with: "new" or "veteran".
    std::string profile = "new";
    /// The driver's Lua file.
    std::string journey;
};

/// Gives nothing when it has already answered, as for --help. Throws when the command line is wrong.
std::optional<Options> parseOptions(Program program, int argc, const char* const* argv);

} // namespace desktop
