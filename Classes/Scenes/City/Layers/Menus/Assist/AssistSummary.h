#pragma once

#include <string>

/// The coins that one help between friends is worth.
inline constexpr int kCoinsPerHelp = 500;

/// The summary's text: the table text filled with the helps received and given, each with its coins.
/// A count that was already reported (-1) counts as none.
std::string assistSummary(const std::string& tableText, int helped, int help);
