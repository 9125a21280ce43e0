#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

/// What to ask of a web server.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url = {};
    /// Any bytes. A POST goes out as a form unless a header names another content type.
    std::string body = {};
    /// Whole lines, such as "Content-Type: application/octet-stream".
    std::vector<std::string> headers = {};
    /// Comes back in the response; the server never sees it.
    std::string tag = {};
    /// Asks for the content from this byte on. The body starts there even if the server ignores ranges.
    std::uint64_t resumeFrom = 0;
};

/// How a request ended.
struct HttpResponse {
    std::string tag;
    /// 0 when no answer came.
    int status = 0;
    /// All that arrived, also after a failure.
    std::string body;
    /// Why the request failed; empty when it succeeded.
    std::string error;

    /// The whole answer arrived, with status 200 or 206.
    bool succeeded() const { return error.empty(); }
    /// The body is the content asked for, or its beginning, and not an error page.
    bool carriesContent() const { return status == 200 || status == 206; }
};

/// How long a request waits for the server.
struct HttpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(30);
    /// The longest silence on an open connection; a slow transfer may take longer in all.
    std::chrono::milliseconds read = std::chrono::seconds(60);
};

} // namespace engine
