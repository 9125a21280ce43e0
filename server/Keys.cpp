/*
 * Draws random letters and digits from OpenSSL's generator for both secrets, and checks the
 * lengths of a pair of keys.
 */
#include "server/Keys.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <string_view>

namespace server {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string drawText(std::size_t size)
{
    std::string text;
    // With 62 characters the bound is 4 * 62 = 248: bytes 248 to 255 add nothing and the loop
    // draws again.
    while (text.size() < size) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1)
            throw std::runtime_error("the system has no randomness to give");
        // Bytes beyond the last whole round of the alphabet would favour its first letters.
        if (byte < 256 / kAlphabet.size() * kAlphabet.size())
            text += kAlphabet[byte % kAlphabet.size()];
    }
    return text;
}

} // namespace

Keys Keys::draw()
{
    return {drawText(kCipherKeySize), drawText(kSigningSaltSize)};
}

std::string Keys::fault() const
{
    // The cipher key's length must match exactly, while any salt but an empty one passes.
    if (cipherKey.size() != kCipherKeySize)
        return "the cipher key must have 16 bytes";
    if (signingSalt.empty())
        return "the signing salt must not be empty";
    return {};
}

} // namespace server
