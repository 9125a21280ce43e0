/*
 * Blocks the HTTP client's queue with a request to a listening socket of its own. The constructor
 * opens the listener, sends the request and keeps the socket; letGo() then accepts the connection,
 * reads the request and answers it, which frees the queue. The destructor does the same if nobody
 * called letGo() before.
 */
#include "HeldAnswers.h"

#include "Engine/Services/HttpClient.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

using namespace engine;

namespace bench {
namespace {

/// Far longer than the client needs to connect and ask over loopback, however busy the machine is.
constexpr int kPatienceMilliseconds = 30'000;

/// Waits until the socket can be read; throws when nothing comes in time.
void awaitReadable(int socket, const char* what)
{
    pollfd wanted{socket, POLLIN, 0};
    // Anything but 1 counts as failure: 0 is a timeout, -1 an error.
    if (poll(&wanted, 1, kPatienceMilliseconds) != 1)
        throw std::runtime_error(fmt::format("the held request's {} did not come", what));
}

// Closes its socket on every way out, exceptions included, unless release() has handed it on and
// left -1 behind.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (_descriptor >= 0)
            close(_descriptor);
    }
    int get() const { return _descriptor; }
    int release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

} // namespace

HeldAnswers::HeldAnswers()
{
    Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0, so bind() lets the system pick a free one and getsockname() reads it
    // back for the URL. Once listen() succeeds, the system completes connections by itself, so the
    // client can connect and then hang without an accept.
    if (listener.get() < 0 || bind(listener.get(), reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener.get(), 1) != 0 ||
        getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no loopback socket can hold the network back");

    // This wait has to come before the send; after it, it would wait for the held request itself.
    HttpClient::shared().waitUntilIdle();
    HttpClient::shared().send({HttpMethod::Get, fmt::format("http://127.0.0.1:{}/held", ntohs(address.sin_port))},
                              {});
    _listener = listener.release();
}

HeldAnswers::~HeldAnswers()
{
    // An exception must not leave a destructor, so a failed release is only printed.
    try {
        letGo();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
}

void HeldAnswers::letGo()
{
    if (_listener < 0)
        return;
    // The member is emptied first, so a repeated call, or the destructor after a failure here,
    // does nothing.
    const Descriptor listener(std::exchange(_listener, -1));
    awaitReadable(listener.get(), "connection");
    const Descriptor connection(accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (connection.get() < 0)
        throw std::runtime_error("the held request's connection cannot be taken");

    // A GET without a body: its head ends with an empty line.
    std::string head;
    char buffer[1024];
    // The whole head is searched after each read, since the empty line may arrive split between
    // two reads.
    while (head.find("\r\n\r\n") == std::string::npos) {
        awaitReadable(connection.get(), "head");
        const ssize_t got = read(connection.get(), buffer, sizeof buffer);
        if (got <= 0)
            throw std::runtime_error("the held request broke off");
        head.append(buffer, std::size_t(got));
    }
    // "Connection: close" matches what follows: the socket is closed on return, so the client must
    // not reuse it.
    constexpr std::string_view kAnswer = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    if (write(connection.get(), kAnswer.data(), kAnswer.size()) != ssize_t(kAnswer.size()))
        throw std::runtime_error("the held request cannot be answered");
}

} // namespace bench
