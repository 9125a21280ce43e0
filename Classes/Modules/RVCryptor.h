#pragma once

#include <string>

/// Frames and enciphers what goes to the game server, and undoes that for its answers.
///
/// A message is a 16-byte IV and then, enciphered by the Java side, a 32-byte header
/// "ok,<compressed>,<length>,<CRC-32>" and the payload.
class RVCryptor {
public:
    static constexpr std::size_t kKeySize = 16;
    /// The stored setting that holds the key shared with the server.
    static constexpr const char* kKeySetting = "cipher_key";

    /// Without a cipher or a key, the message is its IV alone.
    static std::string encryptStringData(const std::string& payload);
    /// The payload, or `message` itself when that is unreadable.
    static std::string decryptDataToString(const std::string& message);

    /// Inflates a zlib or gzip stream to at most 64 MiB. On success the caller frees `out` with `delete[]`.
    static bool uncompressZippedData(const char* data, int length, char*& out, int& outLength);
};
