#include "Engine/Services/HttpClient.h"

#include "Engine/Base/Service.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Services/HttpTransport.h"

#include <condition_variable>
#include <thread>

namespace engine {

/// The thread and its queue. It sees requests and responses, never a handler.
class HttpClient::Worker {
public:
    explicit Worker(std::function<void(HttpResponse)> deliver) : _deliver(std::move(deliver)) {}

    void enqueue(HttpRequest request, const HttpTimeouts& timeouts)
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back({std::move(request), timeouts});
        _jobsChanged.notify_all();
    }

    void waitUntilIdle()
    {
        std::unique_lock lock(_mutex);
        _jobsChanged.wait(lock, [this] { return _jobs.empty(); });
    }

    bool waitUntilIdleFor(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(_mutex);
        return _jobsChanged.wait_for(lock, limit, [this] { return _jobs.empty(); });
    }

private:
    struct Job {
        HttpRequest request;
        HttpTimeouts timeouts;
    };

    void run(const std::stop_token& stop)
    {
        std::unique_lock lock(_mutex);
        while (_jobsChanged.wait(lock, stop, [this] { return !_jobs.empty(); })) {
            const Job job = std::move(_jobs.front());
            lock.unlock();
            HttpResponse response = _transport.perform(job.request, job.timeouts, stop);
            if (stop.stop_requested())
                return;
            _deliver(std::move(response));
            lock.lock();
            // Only now, so that an empty queue means that every response has been delivered.
            _jobs.pop_front();
            _jobsChanged.notify_all();
        }
    }

    const std::function<void(HttpResponse)> _deliver;
    HttpTransport _transport;
    std::mutex _mutex;
    std::condition_variable_any _jobsChanged;
    std::deque<Job> _jobs;
    // Last, so that it starts after the rest exists and is joined before the rest goes.
    std::jthread _thread{[this](std::stop_token stop) { run(stop); }};
};

namespace {

// Responses come in the order of their requests, so each belongs to the oldest handler.
void runOldest(std::deque<HttpClient::Handler>& handlers, const HttpResponse& response)
{
    const HttpClient::Handler handler = std::move(handlers.front());
    handlers.pop_front();
    if (handler)
        handler(response);
}

} // namespace

HttpClient& HttpClient::shared()
{
    return service<HttpClient>();
}

HttpClient::HttpClient() : _handlers(std::make_shared<std::deque<Handler>>())
{
    _worker = std::make_unique<Worker>(
        [&scheduler = Scheduler::shared(), weak = std::weak_ptr(_handlers)](HttpResponse response) {
            scheduler.post([weak, response = std::move(response)] {
                if (const auto handlers = weak.lock())
                    runOldest(*handlers, response);
            });
        });
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Handler handler)
{
    _handlers->push_back(std::move(handler));
    _worker->enqueue(std::move(request), _timeouts);
}

void HttpClient::waitUntilIdle()
{
    _worker->waitUntilIdle();
}

bool HttpClient::waitUntilIdleFor(std::chrono::milliseconds limit)
{
    return _worker->waitUntilIdleFor(limit);
}

} // namespace engine
