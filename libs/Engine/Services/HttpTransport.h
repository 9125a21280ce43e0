#pragma once

#include "Engine/Services/Http.h"

#include <stop_token>

namespace engine {

/// Performs requests with libcurl on the calling thread, and keeps connections open between them.
class HttpTransport {
public:
    HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;
    ~HttpTransport();

    /// Blocks until the request has ended, has timed out or is stopped.
    HttpResponse perform(const HttpRequest& request, const HttpTimeouts& timeouts, std::stop_token stop);

private:
    void* _multi;
};

} // namespace engine
