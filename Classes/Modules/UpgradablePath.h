#pragma once

#include <string>

/// Where an updatable resource lies: under "download/" in the writable directory, whether it exists or not.
/// Names come from the server, so one that could lead out of that folder yields "", which names no file.
std::string getUpgradablePathFromRelativePath(const std::string& rel);

/// An updated file if the updater has brought one, else the packaged one, from "download/" or the resources;
/// "" when there is neither or the name is empty.
std::string getUpdatedOrPackagedPath(const std::string& name);
