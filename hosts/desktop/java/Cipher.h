#pragma once

#include "Engine/Services/JavaBridge.h"

#include <optional>

namespace desktop {

/// The class through which the game enciphers what it sends to the game server and deciphers the answers.
inline constexpr const char* kCipherClass = "com/morvale/tavrosk/RVCryptor";

/// Answers "encrypt" and "decrypt" (data, key, IV) of the cipher class with AES-128-CBC and PKCS#7 padding.
/// Nothing for any other method; null when the key or IV is not 16 bytes or the data does not decipher.
std::optional<engine::JavaValue> answerCipher(const engine::JavaMethod& method,
                                              const engine::JavaArguments& arguments);

} // namespace desktop
