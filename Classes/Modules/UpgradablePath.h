#pragma once

#include <string>

/// Where an updatable resource lies: under "download/" in the writable directory, whether it exists or not.
/// Names come from the server, so one that could lead out of that folder yields "", which names no file.
std::string getUpgradablePathFromRelativePath(const std::string& rel);
