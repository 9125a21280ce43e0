#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The game's message framing: a 16-byte IV, then AES-128-CBC with PKCS#7 padding over a 32-byte header
/// "ok,<flag>,<length>,<CRC-32>" padded with spaces, and the payload. A non-zero flag means the payload
/// is a zlib stream of that length, and the CRC is of what it inflates to.
namespace wire {

constexpr std::size_t kKeySize = 16;
constexpr std::size_t kIvSize = 16;
constexpr std::size_t kHeaderSize = 32;
/// No message, inflated or not, may be larger; a request is far smaller.
constexpr std::size_t kMaxPayload = 8 << 20;

/// `key` has `kKeySize` bytes. Compressed messages carry the flag 1.
std::string seal(std::string_view key, std::string_view payload, bool compress);
/// Nothing when the message is not one of ours: short, wrongly enciphered, unmarked, its CRC wrong, or its
/// payload, inflated or not, larger than `maxPayload`.
std::optional<std::string> open(std::string_view key, std::string_view message,
                                std::size_t maxPayload = kMaxPayload);

/// Nothing when the stream is broken or inflates to more than `maxPayload`.
std::optional<std::string> inflate(std::string_view stream, std::size_t maxPayload = kMaxPayload);
std::uint32_t crc32(std::string_view bytes);
/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view text);
/// Unpredictable bytes written as lower-case hexadecimal digits, two a byte.
std::string randomHex(std::size_t bytes);

} // namespace wire
} // namespace server
