/*
 * Runs the tasks that the HTTP listener hands over on a growing pool of threads, while one more
 * thread cuts connections whose deadline has passed. enqueue finds the socket just accepted,
 * records it in _open and queues a wrapped task; a worker runs the task and then takes the record
 * out again. A Handling made during the task reaches that record through thread-local variables
 * and pauses its deadline. _mutex guards the task list, the open connections and the flags of each
 * record.
 */
#include "server/Connections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kWatchPoll{50};

/// The port of the server and the peer of a socket that this server accepted; nothing for another.
std::optional<std::pair<int, sockaddr_in>> connectionOf(int fd)
{
    sockaddr_in own{};
    sockaddr_in peer{};
    socklen_t ownSize = sizeof own;
    socklen_t peerSize = sizeof peer;
    // The listening socket has the same port but no peer, so getpeername fails and leaves it out.
    // IPv6 sockets are left out too.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&own), &ownSize) != 0 || own.sin_family != AF_INET ||
        ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
        return std::nullopt;
    return std::pair{int(ntohs(own.sin_port)), peer};
}

} // namespace

struct Connections::Connection {
    /// A copy of the accepted socket, so that its number cannot go to another connection while it is
    /// watched.
    int watched = -1;
    int fd = -1;
    sockaddr_in peer{};
    // On the steady clock, so a change of the system time neither cuts a connection nor spares it.
    Clock::time_point due;
    bool handling = false;
    // Set once the socket is shut, so that later polls do not shut it again.
    bool cut = false;
};

namespace {

// Connection is private to Connections, so a variable out here cannot name it and holds it as
// void; Handling casts it back.
thread_local std::shared_ptr<void> t_connection;
thread_local std::mutex* t_mutex = nullptr;
thread_local std::chrono::milliseconds t_deadline{};

} // namespace

Connections::Connections(int port, std::size_t workers, std::chrono::milliseconds deadline)
    : _port(port), _mostWorkers(workers), _deadline(deadline)
{
    _watch = std::thread([this] { watch(); });
}

Connections::~Connections()
{
    shutdown();
}

void Connections::shutdown()
{
    {
        std::lock_guard lock(_mutex);
        // Lets the destructor call this again after an earlier shutdown: by then the workers are
        // joined and their list is empty.
        if (_stopping && _workers.empty())
            return;
        _stopping = true;
    }
    _work.notify_all();
    _stop.notify_all();
    // Walked without the lock, which the workers need in order to finish; enqueue adds no worker
    // once _stopping is set.
    for (std::thread& worker : _workers)
        worker.join();
    _workers.clear();
    if (_watch.joinable())
        _watch.join();
}

/// The listener calls this right after each accept, so the one connection of ours that is not watched
/// yet is the one just accepted.
std::shared_ptr<Connections::Connection> Connections::accepted()
{
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    // If getrlimit fails, the limit stays 0 and nothing is scanned; enqueue then runs the task
    // without a deadline.
    const int last = int(std::min<rlim_t>(files.rlim_cur, 65536));
    for (int fd = 0; fd < last; ++fd) {
        const auto connection = connectionOf(fd);
        if (!connection || connection->first != _port)
            continue;
        const sockaddr_in& peer = connection->second;
        // The number alone is not enough: a descriptor that its worker closed may be reused before
        // the old record leaves _open, and the peer tells the two apart.
        const bool known = std::any_of(_open.begin(), _open.end(), [&](const auto& open) {
            return open->fd == fd && open->peer.sin_port == peer.sin_port &&
                   open->peer.sin_addr.s_addr == peer.sin_addr.s_addr;
        });
        if (known)
            continue;
        auto fresh = std::make_shared<Connection>();
        fresh->fd = fd;
        fresh->peer = peer;
        // A failed dup leaves -1, which the watch passes over.
        fresh->watched = ::dup(fd);
        fresh->due = Clock::now() + _deadline;
        return fresh;
    }
    return nullptr;
}

void Connections::enqueue(std::function<void()> task)
{
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(_mutex);
        connection = accepted();
        if (connection)
            _open.push_back(connection);
    }
    auto run = [this, connection, task = std::move(task)] {
        t_connection = connection;
        t_mutex = &_mutex;
        t_deadline = _deadline;
        task();
        t_connection.reset();
        if (!connection)
            return;
        // The watch shuts sockets under this same lock, so it cannot hit the copy's number after
        // it is closed here.
        std::lock_guard lock(_mutex);
        std::erase(_open, connection);
        if (connection->watched >= 0)
            ::close(connection->watched);
    };
    {
        std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(run));
        // With one worker waiting and two tasks queued, a second worker starts. A worker that is
        // woken but has not taken its task yet still counts as waiting, and its task as queued, so
        // the comparison holds.
        if (_tasks.size() > _waiting && _workers.size() < _mostWorkers && !_stopping)
            _workers.emplace_back([this] { work(); });
    }
    _work.notify_one();
}

void Connections::work()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(_mutex);
            ++_waiting;
            _work.wait(lock, [this] { return _stopping || !_tasks.empty(); });
            --_waiting;
            // The list is empty here only when stopping, so tasks queued before the stop still
            // run.
            if (_tasks.empty())
                return;
            task = std::move(_tasks.front());
            _tasks.pop_front();
        }
        task();
    }
}

void Connections::watch()
{
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        // Without a notice the watch looks about every 50 ms, so a cut can come that much after
        // the deadline.
        _stop.wait_for(lock, kWatchPoll);
        const Clock::time_point now = Clock::now();
        for (const std::shared_ptr<Connection>& connection : _open) {
            if (connection->handling || connection->cut || now < connection->due || connection->watched < 0)
                continue;
            // The worker's read or write then fails at once, and the worker closes the connection.
            ::shutdown(connection->watched, SHUT_RDWR);
            connection->cut = true;
        }
    }
}

Connections::Handling::Handling()
{
    if (!t_connection || !t_mutex)
        return;
    std::lock_guard lock(*t_mutex);
    static_cast<Connection*>(t_connection.get())->handling = true;
}

Connections::Handling::~Handling()
{
    if (!t_connection || !t_mutex)
        return;
    std::lock_guard lock(*t_mutex);
    auto* connection = static_cast<Connection*>(t_connection.get());
    connection->handling = false;
    // The answer, and the next request on the same connection, have a deadline of their own.
    connection->due = Clock::now() + t_deadline;
}

} // namespace server
