/*
 * Wraps text for the game server and unwraps its answers; the cipher itself runs in Java. Going
 * out, a payload gets a header, is enciphered under a random IV and follows that IV in the
 * message. Coming in, the IV is split off, the rest deciphered, the header parsed and the body
 * inflated if it is compressed. Failures on the way in surface as empty values, and
 * decryptDataToString then returns its input untouched.
 */
#include "Modules/RVCryptor.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/JavaBridge.h"
#include "Engine/Services/Settings.h"

#include <openssl/rand.h>
#define ZLIB_CONST
#include <zlib.h>

#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr std::size_t kIvSize = 16;
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kMaxInflatedSize = 64 << 20;
constexpr std::size_t kInflateStep = 16 << 10;
// Adding 32 to the window bits makes zlib detect a zlib or gzip header by itself.
constexpr int kZlibOrGzipWindow = MAX_WBITS + 32;
constexpr std::string_view kMarker = "ok";

struct Header {
    std::int64_t compressed = 0;
    std::int64_t length = 0;
    /// Some servers print it as a signed number; only its low 32 bits count.
    std::int64_t crc = 0;
};

engine::JavaBytes toJava(std::string_view bytes)
{
    return {bytes.begin(), bytes.end()};
}

/// Empty when the cipher is missing or refuses.
std::string runCipher(const char* method, std::string_view data, std::string_view iv)
{
    const std::string key = engine::Settings::shared().getString(RVCryptor::kKeySetting);
    if (key.size() != RVCryptor::kKeySize) {
        engine::logWarning("The setting {} must hold {} characters", RVCryptor::kKeySetting,
                           RVCryptor::kKeySize);
        return {};
    }
    const auto result = engine::javaResult<engine::JavaBytes>(engine::JavaBridge::shared().callStatic(
        {"com/morvale/tavrosk/RVCryptor", method, "([B[B[B)[B"}, {toJava(data), toJava(key), toJava(iv)}));
    return {result.begin(), result.end()};
}

std::uint32_t crcOf(std::string_view bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Each number must follow its comma directly. What comes after the third is ignored, which lets
// the header be padded with spaces.
std::optional<Header> parseHeader(std::string_view text)
{
    if (!text.starts_with(kMarker))
        return std::nullopt;

    Header header;
    const char* at = text.data() + kMarker.size();
    const char* end = text.data() + text.size();
    for (std::int64_t* field : {&header.compressed, &header.length, &header.crc}) {
        if (at == end || *at != ',')
            return std::nullopt;
        const auto [stop, error] = std::from_chars(at + 1, end, *field);
        if (error != std::errc())
            return std::nullopt;
        at = stop;
    }
    return header;
}

std::optional<std::string> inflated(std::string_view compressed)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    if (inflateInit2(&stream, kZlibOrGzipWindow) != Z_OK)
        return std::nullopt;

    // Each step has room to write, so a stream that is cut short ends in an error and not in a loop.
    std::string bytes;
    int status = Z_OK;
    // The size is tested before each step, so the output can pass the limit by up to one step; the
    // check after the loop then refuses it.
    while (status == Z_OK && bytes.size() <= kMaxInflatedSize) {
        char step[kInflateStep];
        stream.next_out = reinterpret_cast<Bytef*>(step);
        stream.avail_out = sizeof step;
        status = inflate(&stream, Z_SYNC_FLUSH);
        bytes.append(step, sizeof step - stream.avail_out);
    }
    // inflateEnd stands first so that it runs, and frees zlib's state, whatever the status.
    if (inflateEnd(&stream) != Z_OK || status != Z_STREAM_END || bytes.size() > kMaxInflatedSize)
        return std::nullopt;
    return bytes;
}

std::optional<std::string> payloadOf(std::string_view frame)
{
    if (frame.size() <= kHeaderSize)
        return std::nullopt;
    const auto header = parseHeader(frame.substr(0, kHeaderSize));
    const std::string_view body = frame.substr(kHeaderSize);
    if (!header)
        return std::nullopt;
    // A plain body runs to the end of the frame; servers are known to send any length with it.
    if (!header->compressed)
        return std::string(body);
    // The length counts the compressed bytes, and the body may run on past them. A negative length
    // has to be refused here, since substr would take it as a huge count.
    if (header->length < 0 || header->length > std::ssize(body))
        return std::nullopt;

    auto payload = inflated(body.substr(0, header->length));
    // The CRC is that of the inflated bytes. The cast keeps the low 32 bits, so a header that
    // prints -1 matches 4294967295.
    if (!payload || crcOf(*payload) != static_cast<std::uint32_t>(header->crc))
        return std::nullopt;
    return payload;
}

} // namespace

std::string RVCryptor::encryptStringData(const std::string& payload)
{
    std::string iv(kIvSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), kIvSize) != 1) {
        engine::logWarning("The system's random source failed; nothing is enciphered");
        return iv;
    }
    // For "hello" the header is "ok,0,5,907060870", 16 characters, and 16 spaces fill it up. The 0
    // marks the payload as not compressed.
    std::string frame = fmt::format("{},0,{},{}", kMarker, payload.size(), crcOf(payload));
    frame.resize(kHeaderSize, ' ');
    frame += payload;
    return iv + runCipher("encrypt", frame, iv);
}

// The return value alone does not tell failure from success; NetModule notices it when the text
// does not parse as JSON.
std::string RVCryptor::decryptDataToString(const std::string& message)
{
    if (message.size() <= kIvSize)
        return message;
    const std::string_view bytes = message;
    return payloadOf(runCipher("decrypt", bytes.substr(kIvSize), bytes.substr(0, kIvSize))).value_or(message);
}

// The two outputs change only on success. An empty stream succeeds too, with a length of 0 and an
// array that still needs freeing.
bool RVCryptor::uncompressZippedData(const char* data, int length, char*& out, int& outLength)
{
    if (length <= 0)
        return false;
    const auto bytes = inflated({data, static_cast<std::size_t>(length)});
    if (!bytes)
        return false;

    out = new char[bytes->size()];
    outLength = static_cast<int>(bytes->copy(out, bytes->size()));
    return true;
}
