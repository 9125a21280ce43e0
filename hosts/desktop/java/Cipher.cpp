/*
 * Answers the two methods of the cipher class by running AES-128-CBC through OpenSSL's EVP
 * interface. The method name picks the direction, and one function serves both. Two kinds of
 * failure are kept apart: an empty optional says that there is no such method, while an optional
 * that holds an empty value is the null that the method itself returned.
 */
#include "desktop/java/Cipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string_view>

namespace desktop {
namespace {

constexpr std::string_view kSignature = "([B[B[B)[B";
constexpr std::size_t kKeySize = 16;
constexpr std::size_t kBlockSize = 16;

// The numbers are passed on as the `enc` parameter of EVP_CipherInit_ex, where 0 deciphers and 1
// enciphers, so they must stay as they are.
enum class Direction { Decipher = 0, Encipher = 1 };

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// Null where Java would throw: a wrong key or IV size, a broken padding, a refusal of libcrypto.
engine::JavaValue aes128Cbc(Direction direction, const engine::JavaBytes& data, const engine::JavaBytes& key,
                            const engine::JavaBytes& iv)
{
    // EVP takes the key and the IV without their lengths and would read past the end of shorter
    // arrays. The limit on the data keeps its size plus one block within an int.
    if (key.size() != kKeySize || iv.size() != kBlockSize || data.size() > INT_MAX - kBlockSize)
        return std::monostate{};
    const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                      static_cast<int>(direction)) != 1)
        return std::monostate{};

    // Padding adds 1 to 16 bytes: 5 bytes of data encipher to 16, and 16 bytes to 32.
    engine::JavaBytes result(data.size() + kBlockSize);
    int written = 0;
    int last = 0;
    // The final call appends the padded last block, or checks and strips the padding when
    // deciphering, so it writes behind what the update has `written`.
    if (EVP_CipherUpdate(context.get(), result.data(), &written, data.data(),
                         static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), result.data() + written, &last) != 1)
        return std::monostate{};
    result.resize(static_cast<std::size_t>(written + last));
    return result;
}

} // namespace

std::optional<engine::JavaValue> answerCipher(const engine::JavaMethod& method,
                                              const engine::JavaArguments& arguments)
{
    if (method.className != kCipherClass || method.signature != kSignature || arguments.size() != 3)
        return std::nullopt;
    Direction direction;
    if (method.name == "encrypt")
        direction = Direction::Encipher;
    else if (method.name == "decrypt")
        direction = Direction::Decipher;
    else
        return std::nullopt;

    const auto* data = std::get_if<engine::JavaBytes>(&arguments[0]);
    const auto* key = std::get_if<engine::JavaBytes>(&arguments[1]);
    const auto* iv = std::get_if<engine::JavaBytes>(&arguments[2]);
    if (!data || !key || !iv)
        return engine::JavaValue{};
    return aes128Cbc(direction, *data, *key, *iv);
}

} // namespace desktop
