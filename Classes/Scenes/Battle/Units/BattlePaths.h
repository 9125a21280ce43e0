#pragma once

#include <string>

/// The folder of the picture that a hierarchical sheet names: the sheet's own, where the package or the
/// updater put it.
std::string battleImageFolder(const std::string& sheetPath);

/// An updated file if the updater has brought one, else the packaged one; empty when there is neither.
std::string battleResourcePath(const std::string& name);
