#pragma once

#include <string>

namespace server {

/// The secrets that the game and the server share: the cipher key and the salt of the signature.
struct Keys {
    static constexpr std::size_t kCipherKeySize = 16;
    static constexpr std::size_t kSigningSaltSize = 9;

    /// Fresh letters and digits, for a run that was given none.
    static Keys draw();

    /// Empty when the keys can be used; otherwise why not.
    std::string fault() const;

    std::string cipherKey;
    std::string signingSalt;
};

} // namespace server
