/*
 * Turns a password into a text that carries its own scrypt parameters and salt, and checks a
 * password against such a text. Checking splits the text at '$', repeats scrypt with what it finds
 * there and compares the hex digests. Nothing is kept between calls.
 */
#include "server/login/PasswordHash.h"

#include "server/Wire.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

// Interactive-login strength: about 16 MiB and some tens of milliseconds.
constexpr std::uint64_t kCost = 1 << 14;
constexpr std::uint64_t kBlockSize = 8;
constexpr std::uint64_t kParallel = 1;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;
// scrypt needs about 128 * N * r bytes, here 128 * 16384 * 8 = 16 MiB; OpenSSL fails the call
// beyond this limit.
constexpr std::uint64_t kMaxMemory = 64ull << 20;

std::string toHex(const std::vector<unsigned char>& bytes)
{
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

std::vector<unsigned char> digest(const std::string& password, const std::string& salt, std::uint64_t cost,
                                  std::uint64_t blockSize, std::uint64_t parallel)
{
    std::vector<unsigned char> out(kDigestBytes);
    if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), cost, blockSize, parallel, kMaxMemory, out.data(), out.size()) != 1)
        throw std::runtime_error("scrypt could not hash the password");
    return out;
}

// Keeps empty fields, so "a$$b" gives three parts and an empty text gives one; the caller relies
// on the count.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Gives 0 for malformed text, which the caller's ranges refuse. At most eight digits pass, so
// std::stoull cannot overflow.
std::uint64_t parameter(const std::string& text)
{
    if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoull(text);
}

} // namespace

std::string hashPassword(const std::string& password)
{
    const std::string salt = wire::randomHex(kSaltBytes);
    return fmt::format("scrypt${}${}${}${}${}", kCost, kBlockSize, kParallel, salt,
                       toHex(digest(password, salt, kCost, kBlockSize, kParallel)));
}

bool passwordMatches(const std::string& password, const std::string& stored)
{
    const std::vector<std::string> parts = split(stored, '$');
    if (parts.size() != 6 || parts[0] != "scrypt")
        return false;
    const std::uint64_t cost = parameter(parts[1]), blockSize = parameter(parts[2]),
                        parallel = parameter(parts[3]);
    // Stored parameters may not ask for more memory or time than hashPassword itself spends.
    if (cost < 2 || cost > kCost || blockSize == 0 || blockSize > kBlockSize || parallel != kParallel)
        return false;
    const std::string expected = toHex(digest(password, parts[4], cost, blockSize, parallel));
    // CRYPTO_memcmp reads one length from both sides, so the sizes must agree first; its time does
    // not show where they differ.
    return expected.size() == parts[5].size() &&
           CRYPTO_memcmp(expected.data(), parts[5].data(), expected.size()) == 0;
}

} // namespace server
