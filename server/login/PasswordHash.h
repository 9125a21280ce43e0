#pragma once

#include <string>

namespace server {

/// A password kept as a salted scrypt digest: "scrypt$N$r$p$salt$digest", in hex.
std::string hashPassword(const std::string& password);
/// Whether the password gives this digest; false for a digest that is not ours.
bool passwordMatches(const std::string& password, const std::string& stored);

} // namespace server
