#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

/// The bytes of one file download so far, kept in "<destination>.part" so that a later attempt, in
/// this run or another, asks only for the rest.
class PartialDownload {
public:
    explicit PartialDownload(std::string destination) : _part(std::move(destination) + ".part") {}

    /// The byte to resume from: the size of what was kept, 0 when nothing was.
    std::uint64_t resumeOffset() const;
    /// The whole content of a successful answer to a request that resumed from `offset`; the client
    /// has already cut the body to start there, whether the server answered 206 or 200.
    std::string completed(const engine::HttpResponse& response, std::uint64_t offset) const;
    /// After a failed answer: keeps what content it brought, or forgets the part when it brought none.
    /// An error page is no content and leaves the part as it was.
    void keep(const engine::HttpResponse& response, std::uint64_t offset) const;
    void forget() const;

    const std::string& path() const { return _part; }

private:
    std::string _part;
};

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
