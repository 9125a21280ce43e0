/*
 * Wraps the engine's file service for the updater; writes take a path relative to the writable
 * directory, while reads take a full one.
 */
#include "Scenes/Title/Layers/Menus/Upgrade/UpdateFolder.h"

#include "Engine/Services/Files.h"

#include <filesystem>

namespace update_folder {

std::string writable()
{
    return engine::Files::shared().writableDirectory();
}

bool fileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> readFile(const std::string& path)
{
    if (!fileExists(path))
        return std::nullopt;
    // Missing-file reports are switched off just for this read and then put back as they were,
    // since other code shares the setting.
    const bool reports = engine::Files::shared().reportsMissing();
    engine::Files::shared().setReportsMissing(false);
    std::optional<std::string> bytes = engine::Files::shared().read(path);
    engine::Files::shared().setReportsMissing(reports);
    return bytes;
}

void makeFoldersFor(const std::string& rel)
{
    // "download/a/b.png" makes "download/a"; a bare file name needs no folder.
    const std::size_t slash = rel.rfind('/');
    if (slash != std::string::npos)
        engine::Files::makeDirectories(writable() + rel.substr(0, slash));
}

bool writeFile(const std::string& rel, std::string_view bytes)
{
    makeFoldersFor(rel);
    return engine::Files::writeAtomically(writable() + rel, bytes);
}

} // namespace update_folder
