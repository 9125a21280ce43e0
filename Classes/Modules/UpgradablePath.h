#pragma once

#include <string>
#include <string_view>

/// Where an updatable resource lies: under "download/" in the writable directory, whether it exists or not.
/// Names come from the server, so one that could lead out of that folder yields "" (with one warning),
/// which names no file.
std::string getUpgradablePathFromRelativePath(const std::string& rel);

/// An updated file if the updater has brought one, else the packaged one, from "download/" or the resources;
/// "" when there is neither or the name is empty.
std::string getUpdatedOrPackagedPath(const std::string& name);

/// Whether a server or table text such as a samurai's "sid", an item's "iid", a "link" or a "formation"
/// may stand inside a file name: not empty, no path separator, no "..", no control byte.
bool isSafeFileId(std::string_view id);

/// The one way a file name is built from such a text: prefix + id + suffix, as a relative name. Gives ""
/// and one warning for an id that is not safe.
std::string fileNameForId(std::string_view prefix, std::string_view id, std::string_view suffix = {});

/// `getUpgradablePathFromRelativePath` of `fileNameForId`: "" for an id that is not safe.
std::string upgradablePathForId(std::string_view prefix, std::string_view id, std::string_view suffix = {});
