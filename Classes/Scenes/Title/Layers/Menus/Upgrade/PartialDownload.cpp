/*
 * Keeps the body of a failed download on disk and joins it to the next answer. The caller takes
 * resumeOffset before sending and passes the same offset to completed or keep, which both compare
 * it with the part's present size before joining anything.
 */
#include "Scenes/Title/Layers/Menus/Upgrade/PartialDownload.h"

#include "Engine/Services/Http.h"
#include "Modules/MD5.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty, which completed then notices by its size.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

std::uint64_t PartialDownload::resumeOffset() const
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_part, error);
    return error ? 0 : size;
}

std::string PartialDownload::completed(const engine::HttpResponse& response, std::uint64_t offset) const
{
    if (offset == 0)
        return response.body;
    std::string content = readAll(_part);
    // A part that changed since the request went out cannot be joined to the rest.
    if (content.size() != offset)
        return response.body;
    // With 100 bytes kept and a body of 50, the result has 150 bytes.
    return content + response.body;
}

void PartialDownload::keep(const engine::HttpResponse& response, std::uint64_t offset) const
{
    if (!response.carriesContent()) {
        if (response.body.empty())
            forget();
        return;
    }
    // Appending is right only if the part still ends where the request began; otherwise the bytes
    // would leave a gap or overlap, so the part is dropped.
    if (response.body.empty() || resumeOffset() != offset)
        return forget();
    std::ofstream out(_part, std::ios::binary | std::ios::app);
    out.write(response.body.data(), std::streamsize(response.body.size()));
}

void PartialDownload::forget() const
{
    std::error_code ignored;
    std::filesystem::remove(_part, ignored);
}

std::string md5Hex(std::string_view bytes)
{
    tavrosk::MD5_CTX context;
    context.MD5Update(reinterpret_cast<const unsigned char*>(bytes.data()), unsigned(bytes.size()));
    unsigned char digest[tavrosk::MD5_CTX::kDigestSize];
    context.MD5Final(digest);
    std::string hex;
    for (unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}
