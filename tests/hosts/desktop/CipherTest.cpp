/*
 * Calls desktop::answerCipher as a Java call would reach it, by class, method name and signature,
 * and tells three outcomes apart: bytes, a Java null held as std::monostate, and no value when the
 * call is not the cipher's. A shared key and IV serve the tests, which change one argument at a
 * time to provoke a null.
 */
#include "desktop/java/Cipher.h"

#include <gtest/gtest.h>

namespace {

using engine::JavaBytes;
using engine::JavaValue;

// Reads two digits per byte, so "2b7e" gives 0x2b and 0x7e; an odd last digit is dropped.
JavaBytes hex(std::string_view digits)
{
    JavaBytes bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16)));
    return bytes;
}

std::optional<JavaValue> call(const std::string& name, const JavaBytes& data, const JavaBytes& key,
                              const JavaBytes& iv)
{
    return desktop::answerCipher({desktop::kCipherClass, name, "([B[B[B)[B"}, {data, key, iv});
}

const JavaBytes kKey = hex("2b7e151628aed2a6abf7158809cf4f3c");
const JavaBytes kIv = hex("000102030405060708090a0b0c0d0e0f");

TEST(Cipher, EnciphersWithAes128CbcAndPkcs7Padding)
{
    // The first block of the CBC-AES128 example of NIST SP 800-38A, and a whole block of padding after it.
    const JavaBytes block = hex("6bc1bee22e409f96e93d7e117393172a");
    const auto sealed = std::get<JavaBytes>(call("encrypt", block, kKey, kIv).value());
    ASSERT_EQ(sealed.size(), 32u);
    EXPECT_EQ(JavaBytes(sealed.begin(), sealed.begin() + 16), hex("7649abac8119b246cee98e9b12e9197d"));

    for (const std::size_t size : {0, 1, 15, 16, 17, 1000}) {
        const JavaBytes plain(size, 0xA5);
        const auto enciphered = std::get<JavaBytes>(call("encrypt", plain, kKey, kIv).value());
        // Padding adds 1 to 16 bytes: 15 bytes become 16, 16 become 32 and 1000 become 1008.
        EXPECT_EQ(enciphered.size(), (size / 16 + 1) * 16);
        EXPECT_EQ(call("decrypt", enciphered, kKey, kIv), JavaValue(plain)) << size;
    }
}

TEST(Cipher, GivesNullWhereJavaWouldThrow)
{
    // Twenty bytes seal to 32, so the case cut by one byte has 31, not a multiple of 16.
    const auto sealed = std::get<JavaBytes>(call("encrypt", JavaBytes(20, 1), kKey, kIv).value());
    JavaBytes otherKey = kKey;
    // One flipped bit keeps the key's length valid, so only the padding can give it away.
    otherKey[0] ^= 1;
    const std::pair<const char*, std::optional<JavaValue>> cases[] = {
        {"short key", call("encrypt", sealed, JavaBytes(15, 1), kIv)},
        {"long IV", call("decrypt", sealed, kKey, JavaBytes(17, 1))},
        {"cut ciphertext", call("decrypt", JavaBytes(sealed.begin(), sealed.end() - 1), kKey, kIv)},
        {"empty ciphertext", call("decrypt", {}, kKey, kIv)},
        {"other key", call("decrypt", sealed, otherKey, kIv)},
    };
    for (const auto& [what, result] : cases) {
        // A wrong key now and then yields a padding that looks sound; this one does not.
        ASSERT_TRUE(result.has_value()) << what;
        EXPECT_TRUE(std::holds_alternative<std::monostate>(*result)) << what;
    }
}

TEST(Cipher, LeavesOtherMethodsToOtherAnswers)
{
    // No value, unlike a null, means the call was not answered: here the name, then the class,
    // then the signature differs.
    EXPECT_FALSE(call("sign", {}, kKey, kIv));
    EXPECT_FALSE(desktop::answerCipher({"com/morvale/tavrosk/Other", "encrypt", "([B[B[B)[B"}, {}));
    EXPECT_FALSE(desktop::answerCipher({desktop::kCipherClass, "encrypt", "()V"}, {}));
}

} // namespace
