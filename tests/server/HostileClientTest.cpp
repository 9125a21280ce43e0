#include "ServerFixture.h"
#include "server/Wire.h"

#include <chrono>
#include <filesystem>
#include <fstream>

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
