#include "ServerFixture.h"
#include "server/Wire.h"

#include <fmt/core.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using JsonBox::Value;

namespace {

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;

/// A batch of `count` requests of that name.
Value manyRequests(std::size_t count, const char* name = "player.getinfo")
{
    JsonBox::Array requests(count, Value(JsonBox::Array{name}));
    return requests;
}

} // namespace

/// What a client that means harm sends is refused at little cost, and holds nothing for later.
class HostileClientTest : public ServerTest {
protected:
    /// The envelope of `requests` compressed, as a small body that opens into a large text.
    std::string sealCompressed(const Value& requests, const std::string& sid) const
    {
        const std::string plain = seal(requests, sid, _keys.signingSalt, _keys.cipherKey);
        const std::string envelope = server::wire::open(_keys.cipherKey, plain).value();
        return server::wire::seal(_keys.cipherKey, envelope, true);
    }
};

TEST_F(HostileClientTest, KeepsNoRequestOfASessionThatIsNotOpen)
{
    const auto refused = post(seal(json(R"([["player.getinfo"]])"), "made-up", _keys.signingSalt, _keys.cipherKey));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(_server->requests().empty());
    ask(json(R"([["player.getinfo"]])"));
    EXPECT_EQ(_server->requests(), std::vector<std::string>{R"(["player.getinfo"])"});
}

TEST_F(HostileClientTest, RefusesABatchThatInflatesBeyondAFewHundredKilobytes)
{
    // 7 KB on the wire, as many megabytes opened.
    JsonBox::Array requests{Value(JsonBox::Array{"player.getinfo", std::string(7 << 20, 'a')})};
    const std::string body = sealCompressed(requests, _sid);
    ASSERT_LT(body.size(), 64u << 10);
    const auto refused = post(body);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, kBadRequest);
    EXPECT_TRUE(_server->requests().empty());
}

TEST_F(HostileClientTest, RefusesABatchOfMoreRequestsThanTheGameEverSends)
{
    const auto started = std::chrono::steady_clock::now();
    const auto refused = post(sealCompressed(manyRequests(10000), _sid));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, kTooLarge);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_TRUE(_server->requests().empty());

    // The game's own batches are answered whole.
    EXPECT_EQ(ask(manyRequests(40))["result"].size(), 40u);
}

TEST_F(HostileClientTest, KeepsOnlyTheLatestRequestsForJourneys)
{
    for (int batch = 0; batch < 25; ++batch)
        ask(manyRequests(100, "no.such"));
    const std::vector<std::string> kept = _server->requests();
    EXPECT_LE(kept.size(), 2000u);
    EXPECT_GE(kept.size(), 1000u);
}

TEST_F(HostileClientTest, ADownloadGivesOneRangeAndRefusesMany)
{
    const std::filesystem::path package = _folder / "package";
    std::filesystem::create_directories(package / "download");
    std::ofstream(package / "hot_update_file.json") << R"({"version":1,"data":[{"path":"a.txt","md5":"x"}]})";
    std::ofstream(package / "download" / "a.txt") << "0123456789";
    server::PracticeServer::Config withFiles = config();
    withFiles.databasePath = (_folder / "files.sqlite").string();
    withFiles.packageDirectory = package.string();
    server::PracticeServer files(withFiles);
    std::string base = files.url();
    base.pop_back();
    httplib::Client client(base);

    const auto one = client.Get("/download/a.txt", {{"Range", "bytes=4-"}});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->status, 206);
    EXPECT_EQ(one->body, "456789");
    const auto many = client.Get("/download/a.txt", {{"Range", "bytes=0-0,2-2,4-4,6-6"}});
    ASSERT_TRUE(many);
    EXPECT_EQ(many->status, 416);
    EXPECT_EQ(many->body.find('0'), std::string::npos);
}

namespace {

constexpr int kStaleBatch = 1005;

/// Earns one coin, so that each time it runs shows.
server::Reply earnACoin(server::Request& request)
{
    Value& user = request.state.member("user");
    user.member("coin") = user["coin"].getInt() + 1;
    return server::Reply::ok();
}

} // namespace

class ReplayTest : public HostileClientTest {
protected:
    ReplayTest() { _server->addHandler("test.earn", earnACoin); }

    /// A batch whose head says that it was sent at that time, "<seconds>.<micros>".
    std::string stamped(const std::string& sentAt) const
    {
        const Value head = JsonBox::Array{kUid, "", sentAt, ""};
        const std::string text = Value(JsonBox::Array{head, json(R"([["test.earn"]])")}).toJson();
        const Value envelope = JsonBox::Object{{"data", text},
                                               {"hotver", 0},
                                               {"sid", _sid},
                                               {"sig", server::wire::md5Hex(_keys.signingSalt + text)},
                                               {"subver", "1.0"},
                                               {"ver", "1.0"}};
        return server::wire::seal(_keys.cipherKey, envelope.toJson(), false);
    }
    Value answerTo(const std::string& body) const
    {
        const auto result = post(body);
        return result ? Value::parse(server::wire::open(_keys.cipherKey, result->body).value_or("")) : Value();
    }
    int coin() const { return ask(json(R"([["player.getinfo"]])"))["result"][0]["data"]["user"]["coin"].getInt(); }
};

TEST_F(ReplayTest, ABatchRunsOnceHoweverOftenItIsSent)
{
    const int before = coin();
    const std::string body = stamped(fmt::format("{}.{}", _now, 900000));
    EXPECT_EQ(answerTo(body)["result"][0]["data"]["result"].getInt(), 1);
    for (int again = 0; again < 2; ++again) {
        const Value refused = answerTo(body)["result"][0]["data"];
        EXPECT_EQ(refused["result"].getInt(), 0);
        EXPECT_EQ(refused["data"].getInt(), kStaleBatch);
    }
    // So is an older batch that was held back.
    EXPECT_EQ(answerTo(stamped(fmt::format("{}.{}", _now, 800000)))["result"][0]["data"]["data"].getInt(), kStaleBatch);
    _now += 1;
    EXPECT_EQ(coin(), before + 1);
}

TEST_F(ReplayTest, ABatchStampedFarFromTheServersClockIsRefused)
{
    const int before = coin();
    for (const std::int64_t at : {_now - 365 * 24 * 3600, _now - 3600, _now + 3600}) {
        const Value refused = answerTo(stamped(fmt::format("{}.0", at)))["result"][0]["data"];
        EXPECT_EQ(refused["data"].getInt(), kStaleBatch) << at;
    }
    for (const char* broken : {"", "1744000000", "x.1", "1744000000.1234567"})
        EXPECT_EQ(answerTo(stamped(broken))["result"][0]["data"]["data"].getInt(), kStaleBatch) << broken;
    EXPECT_EQ(coin(), before);
}

TEST_F(ReplayTest, AnIdleSessionEnds)
{
    coin();
    _now += 5 * 3600;
    EXPECT_EQ(ask(json(R"([["player.getinfo"]])"))["result"].size(), 1u) << "hours of play between batches";
    _now += 6 * 3600 + 1;
    EXPECT_EQ(ask(json(R"([["player.getinfo"]])"))["err_id"].getInt(), 1);
    _now += 1;
    EXPECT_EQ(ask(json(R"([["player.getinfo"]])"))["err_id"].getInt(), 1) << "and stays over";
}

TEST_F(HostileClientTest, SlowClientsLoseTheirConnectionsAndLeaveRoomForTheGame)
{
    server::PracticeServer::Config quick = config();
    quick.databasePath = (_folder / "quick.sqlite").string();
    quick.requestDeadline = std::chrono::milliseconds(1000);
    server::PracticeServer patient(quick);
    patient.addPlayer(kUid);
    _sid = patient.openSession(kUid);
    useServerAt(patient.url());
    const int port = std::stoi(patient.url().substr(patient.url().rfind(':') + 1));

    // More clients than the workers of a small pool, each sending a header line now and then.
    std::vector<int> slow;
    for (int client = 0; client < 24; ++client) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        slow.push_back(fd);
    }
    const auto dribble = [&](const char* text) {
        for (const int fd : slow)
            ::send(fd, text, std::strlen(text), MSG_NOSIGNAL);
    };
    dribble("POST /gateway.php HTTP/1.1\r\n");
    std::atomic<bool> stop = false;
    std::thread dribbler([&] {
        for (int line = 0; line < 40 && !stop; ++line) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            dribble("X-Slow: 1\r\n");
        }
    });

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ask(json(R"([["player.getinfo"]])"))["result"].size(), 1u);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));

    // Within moments of the deadline, the server has closed every slow connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (const int fd : slow) {
        char byte = 0;
        timeval wait{0, 200000};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        EXPECT_LE(::recv(fd, &byte, 1, 0), 0) << "a slow connection still open";
    }
    stop = true;
    dribbler.join();
    for (const int fd : slow)
        ::close(fd);
}
