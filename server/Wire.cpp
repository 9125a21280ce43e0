#include "server/Wire.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#define ZLIB_CONST
#include <zlib.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace server::wire {
namespace {

constexpr std::string_view kMarker = "ok";
constexpr std::size_t kInflateStep = 64 << 10;

struct Header {
    long flag = 0;
    std::size_t length = 0;
    std::uint32_t crc = 0;
};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Nothing when the cipher refuses, as it does for a wrong key or broken padding.
std::optional<std::string> runCipher(bool encrypt, std::string_view key, std::string_view iv,
                                     std::string_view in)
{
    if (key.size() != kKeySize || iv.size() != kIvSize || in.size() > kMaxPayload + kHeaderSize + kIvSize)
        return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string out(in.size() + kIvSize, '\0');
    auto* at = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int last = 0;
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, bytes(key), bytes(iv),
                          encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(context.get(), at, &written, bytes(in), int(in.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), at + written, &last) != 1)
        return std::nullopt;
    out.resize(std::size_t(written + last));
    return out;
}

std::string randomBytes(std::size_t count)
{
    std::string out(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), int(count)) != 1)
        throw std::runtime_error("the system has no randomness to give");
    return out;
}

std::string deflate(std::string_view payload)
{
    uLongf size = compressBound(uLong(payload.size()));
    std::string out(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, bytes(payload), uLong(payload.size())) != Z_OK)
        throw std::runtime_error("the answer could not be compressed");
    out.resize(size);
    return out;
}

template <class Number>
bool readField(std::string_view& text, Number& field)
{
    if (text.empty() || text.front() != ',')
        return false;
    const auto [stop, error] = std::from_chars(text.data() + 1, text.data() + text.size(), field);
    text.remove_prefix(std::size_t(stop - text.data()));
    return error == std::errc();
}

std::optional<Header> readHeader(std::string_view text)
{
    Header header;
    if (!text.starts_with(kMarker))
        return std::nullopt;
    text.remove_prefix(kMarker.size());
    if (!readField(text, header.flag) || !readField(text, header.length) || !readField(text, header.crc) ||
        text.find_first_not_of(' ') != std::string_view::npos)
        return std::nullopt;
    return header;
}

} // namespace

std::uint32_t crc32(std::string_view text)
{
    return std::uint32_t(crc32_z(0, bytes(text), text.size()));
}

std::string md5Hex(std::string_view text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    std::string hex;
    for (unsigned int index = 0; index < size; ++index)
        hex += fmt::format("{:02x}", digest[index]);
    return hex;
}

std::string randomHex(std::size_t count)
{
    std::string hex;
    for (const char byte : randomBytes(count))
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

std::string seal(std::string_view key, std::string_view payload, bool compress)
{
    const std::string body = compress ? deflate(payload) : std::string(payload);
    std::string frame = fmt::format("{},{},{},{}", kMarker, compress ? 1 : 0, body.size(), crc32(payload));
    frame.resize(kHeaderSize, ' ');
    frame += body;

    const std::string iv = randomBytes(kIvSize);
    const auto sealed = runCipher(true, key, iv, frame);
    if (!sealed)
        throw std::invalid_argument("the cipher key must have 16 bytes");
    return iv + *sealed;
}

std::optional<std::string> open(std::string_view key, std::string_view message, std::size_t maxPayload)
{
    if (message.size() <= kIvSize)
        return std::nullopt;
    const auto frame = runCipher(false, key, message.substr(0, kIvSize), message.substr(kIvSize));
    if (!frame || frame->size() < kHeaderSize || frame->size() - kHeaderSize > maxPayload)
        return std::nullopt;
    const auto header = readHeader(std::string_view(*frame).substr(0, kHeaderSize));
    if (!header)
        return std::nullopt;

    std::optional<std::string> payload = frame->substr(kHeaderSize);
    if (header->flag != 0)
        payload =
            payload->size() < header->length ? std::nullopt : inflate(payload->substr(0, header->length), maxPayload);
    if (!payload || crc32(*payload) != header->crc)
        return std::nullopt;
    return payload;
}

std::optional<std::string> inflate(std::string_view stream, std::size_t maxPayload)
{
    z_stream zip{};
    if (stream.empty() || inflateInit2(&zip, MAX_WBITS + 32) != Z_OK)
        return std::nullopt;
    zip.next_in = bytes(stream);
    zip.avail_in = uInt(stream.size());
    std::string out;
    int status = Z_OK;
    while (status == Z_OK && out.size() <= maxPayload) {
        const std::size_t used = out.size();
        out.resize(used + kInflateStep);
        zip.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        zip.avail_out = uInt(kInflateStep);
        status = ::inflate(&zip, Z_NO_FLUSH);
        out.resize(out.size() - zip.avail_out);
    }
    inflateEnd(&zip);
    if (status != Z_STREAM_END || out.size() > maxPayload)
        return std::nullopt;
    return out;
}

} // namespace server::wire
