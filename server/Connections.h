#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// The practice server's workers, with a deadline for each request: a client that sends its request too
/// slowly, or reads its answer too slowly, loses its connection, and enough workers wait for the others.
///
/// The deadline runs from a connection's opening, or from the end of its last answer, until its request
/// has been read; it stops while a handler works.
///
/// A worker starts when a connection finds none waiting, up to `workers`: one game needs a few, and each
/// thread that has worked keeps a heap of its own.
class Connections : public httplib::TaskQueue {
public:
    Connections(int port, std::size_t workers, std::chrono::milliseconds deadline);
    ~Connections() override;

    void enqueue(std::function<void()> task) override;
    void shutdown() override;

    /// For a handler's time: the request of this worker's connection is read, so its deadline stops.
    class Handling {
    public:
        Handling();
        ~Handling();
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;
    };

private:
    struct Connection;

    std::shared_ptr<Connection> accepted();
    void work();
    void watch();

    const int _port;
    const std::size_t _mostWorkers;
    const std::chrono::milliseconds _deadline;
    std::mutex _mutex;
    /// Wakes a worker for a task, or every worker to stop.
    std::condition_variable _work;
    /// Wakes the watch to stop.
    std::condition_variable _stop;
    std::list<std::function<void()>> _tasks;
    std::vector<std::shared_ptr<Connection>> _open;
    bool _stopping = false;
    std::vector<std::thread> _workers;
    /// The workers waiting for a task.
    std::size_t _waiting = 0;
    std::thread _watch;
};

} // namespace server
