/*
 * Checks that open() gives back what seal() made, with and without compression, and rejects any
 * other message tried here, and compares the checksums with known values.
 */
#include "server/Wire.h"

#include <gtest/gtest.h>

using namespace server::wire;
using namespace std::string_literals;

namespace {

const std::string kKey = "0123456789abcdef";

} // namespace

TEST(Wire, OpensWhatItSealed)
{
    // The third payload holds a zero byte, which the s suffix keeps in the string.
    for (const std::string& payload : {""s, "hello"s, "a\0\xff"s, std::string(100000, 'x')}) {
        for (bool compress : {false, true}) {
            const std::string message = seal(kKey, payload, compress);
            EXPECT_EQ(open(kKey, message), payload) << payload.size() << compress;
            EXPECT_NE(message, seal(kKey, payload, compress)) << "the IV must be fresh";
        }
    }
    EXPECT_EQ(crc32("hello"), 907060870u);
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Wire, OpensNothingElse)
{
    // Flipping one bit of the last byte is enough for open() to give nothing.
    std::string tampered = seal(kKey, "hello", true);
    tampered.back() ^= 1;
    for (const std::string& message :
         {tampered, seal("fedcba9876543210", "hello", false), std::string(16, 'x'), std::string(64, 'x')})
        EXPECT_FALSE(open(kKey, message));
    EXPECT_THROW(seal("short", "hello", false), std::invalid_argument);
    EXPECT_FALSE(inflate("not a stream"));
}
