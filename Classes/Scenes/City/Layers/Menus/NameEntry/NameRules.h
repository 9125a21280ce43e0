#pragma once

#include <optional>
#include <string>

/// The longest name, in bytes of its UTF-8 text.
inline constexpr std::size_t kNameMaxBytes = 24;

/// The string id of the reason why a typed name is not sent, or nothing when it may be.
std::optional<std::string> nameRefusal(const std::string& name);
