/*
 * Finds, on Linux, the running program's folder and the default folder for the game's data, which
 * XDG_DATA_HOME decides before HOME.
 */
#include "desktop/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace desktop {

std::string programDirectory()
{
    // The link names the running executable, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string defaultDataDirectory()
{
    // By the XDG rules, a relative path counts as none.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/tavrosk";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::string(home) + "/.local/share/tavrosk";
    throw std::runtime_error("HOME is not set, so name a folder for the game's data with --data-dir.");
}

} // namespace desktop
