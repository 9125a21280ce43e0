#pragma once

#include "Engine/Services/Http.h"

#include <deque>
#include <functional>
#include <memory>

namespace engine {

/// Performs http and https requests on a worker thread, one at a time and in the order given.
///
/// Handlers never leave the main thread, so they may hold reference-counted objects. Destroying the
/// client breaks off the transfer under way and drops the handlers that have not run.
class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();

    HttpClient();
    ~HttpClient();

    // These hold for the requests sent afterwards.
    void setConnectTimeout(std::chrono::milliseconds timeout) { _timeouts.connect = timeout; }
    void setReadTimeout(std::chrono::milliseconds timeout) { _timeouts.read = timeout; }

    /// The handler, which may be empty, runs in a later frame.
    void send(HttpRequest request, Handler handler);

    /// Whether some request's handler has yet to run.
    bool isBusy() const { return !_handlers->empty(); }
    /// Blocks until nothing is in flight, so that the next frame runs every handler. For stepped runs.
    void waitUntilIdle();
    /// The same, for at most this long; true when nothing is in flight.
    bool waitUntilIdleFor(std::chrono::milliseconds limit);

private:
    class Worker;

    HttpTimeouts _timeouts;
    /// Shared, so that a completion which is already posted can tell that the client has gone.
    std::shared_ptr<std::deque<Handler>> _handlers;
    std::unique_ptr<Worker> _worker;
};

} // namespace engine
