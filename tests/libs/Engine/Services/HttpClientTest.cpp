/*
 * Runs the HTTP client against a real server inside the test process, and against a bare socket
 * where the server must not answer. A request travels on other threads, but its handler runs only
 * when the test runs a frame, so fetch() waits for the transfer and then runs one. Handlers that
 * stall the server wait on a future that the fixture's destructor completes. Routes, and a
 * replacement server if one is needed, have to be in place before start().
 */
#include "Engine/Services/HttpClient.h"

#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

namespace {

constexpr const char* kBinary = "application/octet-stream";

/// A real server on the loopback interface; each test adds the routes that it needs and starts it.
class HttpClientTest : public EngineTest {
protected:
    // The order matters: first stalled handlers are let go, then the client drops its connections,
    // and only then is the server stopped. Joining the listener earlier could wait for as long as
    // hang() lasts. A test that never called start() has no thread to join.
    ~HttpClientTest() override
    {
        _testEnded.set_value();
        _client.reset();
        if (_listener.joinable()) {
            _server->stop();
            _listener.join();
        }
    }

    void start()
    {
        _port = _server->bind_to_any_port("127.0.0.1");
        _listener = std::thread([this] { _server->listen_after_bind(); });
        // Nobody may send a request or stop the server before its loop runs.
        while (!_server->is_running())
            std::this_thread::yield();
    }

    std::string url(const std::string& path) const
    {
        return fmt::format("http://127.0.0.1:{}{}", _port, path);
    }

    // Sends one request and returns its response. waitUntilIdle() ends with the transfer, the
    // frame then calls the handler, and value() throws if the handler did not run.
    HttpResponse fetch(HttpRequest request)
    {
        std::optional<HttpResponse> result;
        _client->send(std::move(request), [&](const HttpResponse& response) { result = response; });
        _client->waitUntilIdle();
        runFrames(1);
        return result.value();
    }

    // Stalls a server thread until the test ends, or for 20 seconds at most.
    void hang() const { _ended.wait_for(20s); }

    std::unique_ptr<httplib::Server> _server = std::make_unique<httplib::Server>();
    std::optional<HttpClient> _client{std::in_place};
    int _port = 0;

private:
    std::thread _listener;
    std::promise<void> _testEnded;
    // Built from the promise above, so it has to be declared after it. Being shared, it lets
    // several handlers wait at once.
    std::shared_future<void> _ended = _testEnded.get_future();
};

TEST_F(HttpClientTest, PostsAnyBytesAndAnswersInOrderDuringAFrame)
{
    // Puts the content type in front of the body, so one comparison covers both.
    _server->Post("/echo", [](const Request& in, Response& out) {
        out.set_content(in.get_header_value("Content-Type") + in.body, kBinary);
    });
    start();
    std::string bytes;
    // The cast wraps around at 256, so every byte value occurs, zero included.
    for (int i = 0; i < 100'000; ++i)
        bytes += static_cast<char>(i);

    std::vector<HttpResponse> responses;
    const auto keep = [&](const HttpResponse& response) { responses.push_back(response); };
    _client->send({HttpMethod::Post, url("/echo"), bytes, {"Content-Type: a/b"}, "first"}, keep);
    // A request without a handler is allowed and must not disturb its neighbours.
    _client->send({HttpMethod::Post, url("/echo")}, nullptr);
    _client->send({HttpMethod::Post, url("/echo"), "a=1", {}, "last"}, keep);
    _client->waitUntilIdle();
    EXPECT_TRUE(responses.empty());
    // The transfers are over, but the client counts as busy until the handlers have run.
    EXPECT_TRUE(_client->isBusy());

    runFrames(1);
    EXPECT_FALSE(_client->isBusy());
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_TRUE(responses[0].succeeded());
    EXPECT_EQ(responses[0].tag, "first");
    EXPECT_TRUE(responses[0].body == "a/b" + bytes);
    // A post without a content type of its own goes out as a form, so that name precedes "a=1".
    EXPECT_EQ(responses[1].body, "application/x-www-form-urlencodeda=1");
}

TEST_F(HttpClientTest, ResumesFromAnOffsetWhetherOrNotTheServerKnowsRanges)
{
    // The library cuts out the requested range by itself and answers 206.
    _server->Get("/ranges", [](const Request&, Response& out) { out.set_content("0123456789", kBinary); });
    _server->Get("/whole", [](const Request& in, Response& out) {
        const_cast<Request&>(in).ranges.clear(); // The server library has no switch for ranges.
        out.set_content("0123456789", kBinary);
    });
    start();

    for (const auto& [path, status] : {std::pair("/ranges", 206), {"/whole", 200}}) {
        // Either way the body starts at byte 4: /ranges sends just "456789", while /whole sends
        // all ten bytes with status 200 and the client has to skip four.
        const HttpResponse response = fetch({.url = url(path), .resumeFrom = 4});
        EXPECT_TRUE(response.succeeded()) << response.error;
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "456789");
    }
    // The content has 10 bytes, so there is nothing to resume at 11.
    EXPECT_FALSE(fetch({.url = url("/whole"), .resumeFrom = 11}).succeeded());
}

TEST_F(HttpClientTest, ACutTransferHandsOverWhatArrivedButAnErrorPageIsNoContent)
{
    _server->Get("/cut", [](const Request&, Response& out) {
        // Promises 100 bytes, sends 5 and gives up, which breaks the connection off.
        out.set_content_provider(100, kBinary, [](size_t, size_t, DataSink& sink) {
            sink.write("01234", 5);
            return false;
        });
    });
    _server->Get("/broken", [](const Request&, Response& out) {
        out.status = 500;
        out.set_content("sorry", "text/plain");
    });
    start();

    const HttpResponse cut = fetch({.url = url("/cut")});
    EXPECT_FALSE(cut.succeeded());
    EXPECT_TRUE(cut.carriesContent());
    EXPECT_EQ(cut.body, "01234");

    // The page arrives whole, yet a status of 500 keeps "sorry" from passing for the file that was
    // asked for.
    const HttpResponse broken = fetch({.url = url("/broken")});
    EXPECT_FALSE(broken.succeeded());
    EXPECT_FALSE(broken.carriesContent());
    EXPECT_EQ(broken.status, 500);
}

TEST_F(HttpClientTest, SilenceTimesOutButASlowTransferDoesNot)
{
    _server->Get("/silent", [this](const Request&, Response&) { hang(); });
    _server->Get("/slow", [](const Request&, Response& out) {
        // Thirty single bytes, 30 ms apart, take at least 900 ms. That exceeds the limit of 700 ms
        // in total, but no single gap comes near it.
        out.set_content_provider(30, kBinary, [](size_t, size_t, DataSink& sink) {
            std::this_thread::sleep_for(30ms);
            return sink.write("x", 1);
        });
    });
    start();
    _client->setReadTimeout(700ms);

    EXPECT_THAT(fetch({.url = url("/silent")}).error, HasSubstr("in time"));
    EXPECT_EQ(fetch({.url = url("/slow")}).body, std::string(30, 'x'));
}

TEST_F(HttpClientTest, GivesUpOnAServerThatTakesNoMoreConnections)
{
    // A listener whose queue is full drops new handshakes, as an overwhelmed server does.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    // The port was left at zero for the kernel to choose, and this reads the choice back.
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::vector<int> waiting{listener};
    for (int i = 0; i < 3; ++i) {
        // Non-blocking sockets return at once from connect(), even when their handshake gets no
        // answer.
        waiting.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(waiting.back(), reinterpret_cast<sockaddr*>(&address), length);
    }
    // Gives the handshakes time to fill the queue before the client tries its own.
    std::this_thread::sleep_for(50ms);
    _client->setConnectTimeout(300ms);

    const auto started = std::chrono::steady_clock::now();
    const HttpResponse response =
        fetch({.url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port))});
    EXPECT_FALSE(response.succeeded());
    EXPECT_THAT(response.error, HasSubstr("Timeout"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    for (const int socket : waiting)
        ::close(socket);
}

TEST_F(HttpClientTest, APostWhoseAnswerIsLostIsNotSentAgain)
{
    // Counted on a server thread and read by the test, hence atomic.
    std::atomic<int> purchases = 0;
    _server->Get("/hello", [](const Request&, Response&) {});
    _server->Post("/buy", [&](const Request& in, Response&) {
        ++purchases;
        // The server library does not hand out the socket, so it is found by its peer's port.
        for (int socket = 0; socket < FD_SETSIZE; ++socket) {
            // Both ends of the connection are in this process. The client's end has the server's
            // port as its peer, so comparing with the request's remote port finds only the
            // server's end.
            sockaddr_in peer{};
            socklen_t size = sizeof peer;
            if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
                peer.sin_family == AF_INET && ntohs(peer.sin_port) == in.remote_port)
                shutdown(socket, SHUT_RDWR);
        }
    });
    start();

    // Leaves an open connection that the post can reuse. When a reused connection dies without an
    // answer, a client may be tempted to repeat the request, which here would buy twice.
    EXPECT_TRUE(fetch({.url = url("/hello")}).succeeded());
    EXPECT_FALSE(fetch({HttpMethod::Post, url("/buy"), "tea"}).succeeded());
    EXPECT_EQ(purchases, 1);
}

TEST_F(HttpClientTest, SpeaksOnlyHttpEvenWhenRedirected)
{
    _server->Get("/here", [](const Request&, Response& out) { out.set_content("found", kBinary); });
    _server->Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
    start();
    writeFile("secret", "secret");
    const std::string file = "file://" + (folder() / "secret").string();

    // Shows that redirects within HTTP are followed, so the failures below come from the protocol
    // alone.
    EXPECT_EQ(fetch({.url = url("/go?to=/here")}).body, "found");
    // Tries a file directly, then a file and an FTP address behind a redirect.
    for (const std::string& target : {file, url("/go?to=" + file), url("/go?to=ftp://127.0.0.1/")}) {
        const HttpResponse response = fetch({.url = target});
        EXPECT_THAT(response.error, HasSubstr("protocol")) << target;
        EXPECT_EQ(response.body, "");
    }
}

// Makes a server whose certificate is signed with its own key. Its subject is the address that the
// test connects to and it is valid for an hour either way, so what it lacks is an issuer that the
// client knows. OpenSSL counts references, so the server keeps key and certificate after the local
// owners let go.
std::unique_ptr<httplib::Server> selfSignedServer()
{
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST_F(HttpClientTest, RefusesAPeerThatNobodyVouchesFor)
{
    _server = selfSignedServer();
    start();
    const HttpResponse response = fetch({.url = fmt::format("https://127.0.0.1:{}/", _port)});
    // The handshake failed, so there was no HTTP status at all.
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, HasSubstr("certificate"));
}

TEST_F(HttpClientTest, ShutsDownPromptlyInMidTransferAndRunsNoHandlerAfterwards)
{
    std::promise<void> reached;
    _server->Get("/silent", [&](const Request&, Response&) {
        reached.set_value();
        hang();
    });
    start();
    // Only /silent has a route. No frame runs before the client is gone, so none of the three
    // handlers may be called, not even for a request that is already answered.
    for (const char* path : {"/answered", "/silent", "/queued"})
        _client->send({.url = url(path)}, [path](const HttpResponse&) { ADD_FAILURE() << path; });
    // Makes sure that the server is holding a request when the client is destroyed.
    ASSERT_EQ(reached.get_future().wait_for(10s), std::future_status::ready);

    const auto began = std::chrono::steady_clock::now();
    _client.reset();
    // The stalled handler would hold on for 20 seconds, so the client must abort and not wait.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
    // Gives a handler that was wrongly left in the queue its chance to run.
    runFrames(1);
}

} // namespace
