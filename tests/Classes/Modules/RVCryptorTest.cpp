#include "Modules/RVCryptor.h"

#include "Engine/Services/JavaBridge.h"
#include "Engine/Services/Settings.h"
#include "Modules/MD5.h"
#include "support/EngineTest.h"

#include <zlib.h>

using namespace std::string_literals;

namespace {

const std::string kKey = "a key for a test";
const std::string kIv = "sixteen IV bytes";
const std::string kGzippedHello =
    "\x1f\x8b\x08\0\0\0\0\0\0\x03\xcb\x48\xcd\xc9\xc9\x07\0\x86\xa6\x10\x36\x05\0\0\0"s;

/// A cipher that undoes itself and depends on both key and IV.
template <class Bytes>
Bytes masked(Bytes data, const Bytes& key, const Bytes& iv)
{
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] ^= key[i % key.size()] + 3 * iv[i % iv.size()];
    return data;
}

class MaskingHost : public engine::JavaHost {
    std::optional<engine::JavaValue> call(engine::JavaObject, const engine::JavaMethod& method,
                                          const engine::JavaArguments& arguments) override
    {
        if (method.className != "com/morvale/tavrosk/RVCryptor")
            return std::nullopt;
        const auto bytes = [&](int index) { return std::get<engine::JavaBytes>(arguments[index]); };
        return masked(bytes(0), bytes(1), bytes(2));
    }
    engine::JavaObject createObject(const std::string&) override { return engine::JavaObject::None; }
    void releaseObject(engine::JavaObject) override {}
};

std::string message(std::string header, const std::string& body)
{
    header.resize(32, ' ');
    return kIv + masked(header + body, kKey, kIv);
}

std::string deflated(const std::string& bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), Z_BEST_SPEED);
    return stream.substr(0, size);
}

std::optional<std::string> uncompressed(const std::string& stream)
{
    char* bytes = nullptr;
    int length = 0;
    if (!RVCryptor::uncompressZippedData(stream.data(), static_cast<int>(stream.size()), bytes, length))
        return std::nullopt;
    return std::string(std::unique_ptr<char[]>(bytes).get(), length);
}

void useKey(const std::string& key)
{
    engine::Settings::shared().setTransient(RVCryptor::kKeySetting, key);
}

class RVCryptorTest : public EngineTest {
protected:
    RVCryptorTest()
    {
        engine::JavaBridge::shared().setHost(std::make_unique<MaskingHost>());
        useKey(kKey);
    }
};

} // namespace

TEST_F(RVCryptorTest, FramesAPayloadUnderAFreshIv)
{
    const auto frameOf = [](const std::string& payload) {
        const std::string sent = RVCryptor::encryptStringData(payload);
        return masked(sent.substr(16), kKey, sent.substr(0, 16));
    };
    EXPECT_EQ(frameOf(""), "ok,0,0,0" + std::string(24, ' '));
    EXPECT_EQ(frameOf("hello"), "ok,0,5,907060870" + std::string(16, ' ') + "hello");
    EXPECT_NE(RVCryptor::encryptStringData("hello"), RVCryptor::encryptStringData("hello"));
    EXPECT_EQ(RVCryptor::decryptDataToString(RVCryptor::encryptStringData("a\0\xff"s)), "a\0\xff"s);
}

TEST_F(RVCryptorTest, ReadsPlainAndCompressedAnswers)
{
    const std::string zipped = deflated("hello");
    const std::pair<std::string, std::string> cases[] = {
        {"ok,0,2,0", "hello"},
        {"ok,0,-1,0", "hello"},
        {"ok,0,999,0", "hello"},
        {"ok,1,25,907060870", kGzippedHello + "padding"},
        {"ok,1,25,-3387906426", kGzippedHello},
        {"ok,2," + std::to_string(zipped.size()) + ",907060870", zipped},
    };
    for (const auto& [header, body] : cases)
        EXPECT_EQ(RVCryptor::decryptDataToString(message(header, body)), "hello") << header;
}

TEST_F(RVCryptorTest, GivesBackWhatItCannotRead)
{
    for (const char* header :
         {"no,0,25,0", "okay,0,25,0", "ok", "ok,0,25", "ok,0,x,0", "ok,1,25,907060871",
          "ok,1,-1,907060870", "ok,1,26,907060870", "ok,1,24,907060870", "ok,1,1,0", "ok,1,0,0"}) {
        const std::string answer = message(header, kGzippedHello);
        EXPECT_EQ(RVCryptor::decryptDataToString(answer), answer) << header;
    }
    for (const std::string& answer : {""s, kIv, kIv + "short", message("ok,0,0,0", "")})
        EXPECT_EQ(RVCryptor::decryptDataToString(answer), answer);
}

TEST_F(RVCryptorTest, SendsNoPayloadWithoutAKeyOrACipher)
{
    useKey("short");
    EXPECT_EQ(RVCryptor::encryptStringData("hello").size(), 16u);
    EXPECT_EQ(takeWarnings().size(), 1u);

    useKey(kKey);
    engine::JavaBridge::shared().setHost(nullptr);
    EXPECT_EQ(RVCryptor::encryptStringData("hello").size(), 16u);
    const std::string answer = message("ok,0,5,0", "hello");
    EXPECT_EQ(RVCryptor::decryptDataToString(answer), answer);
}

TEST(Inflation, StopsAtItsLimit)
{
    const std::string largest(64 << 20, 'x');
    EXPECT_TRUE(uncompressed(deflated(largest)) == largest);
    EXPECT_FALSE(uncompressed(deflated(largest + 'x')).has_value());
}

TEST(MD5, DigestsAMessageGivenInPieces)
{
    tavrosk::MD5_CTX context;
    const auto digestOf = [&](std::initializer_list<std::string_view> pieces) {
        for (const std::string_view piece : pieces)
            context.MD5Update(reinterpret_cast<const unsigned char*>(piece.data()), piece.size());
        unsigned char digest[tavrosk::MD5_CTX::kDigestSize];
        context.MD5Final(digest);
        std::string hex;
        for (const unsigned char byte : digest)
            hex += fmt::format("{:02x}", byte);
        return hex;
    };
    EXPECT_EQ(digestOf({"a", "bc"}), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(digestOf({}), "d41d8cd98f00b204e9800998ecf8427e");
}
