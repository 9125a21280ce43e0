#pragma once

#include <optional>
#include <string>
#include <string_view>

// The writable directory as the updater sees it. Paths named `rel` are relative to it.
namespace update_folder {

/// Where the updated files lie, below the writable directory.
inline constexpr const char* kDownloadFolder = "download/";

/// The writable directory, with its closing slash.
std::string writable();
bool fileExists(const std::string& path);
/// A file that may well be missing: its absence is not reported.
std::optional<std::string> readFile(const std::string& path);
/// Makes the folders in the writable directory that the file `rel` goes into.
void makeFoldersFor(const std::string& rel);
/// Written whole and then renamed, into the folders it needs.
bool writeFile(const std::string& rel, std::string_view bytes);

} // namespace update_folder
