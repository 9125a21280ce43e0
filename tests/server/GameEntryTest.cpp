#include "ServerFixture.h"

#include "server/Wire.h"

#include <fstream>

using JsonBox::Value;

namespace {

/// A package of two updatable files, a practice server offering them, and a player logged in through
/// the login pages, as the game reaches the game server.
class GameEntryTest : public ServerTest {
protected:
    GameEntryTest()
    {
        std::filesystem::create_directories(_folder / "package/download/json");
        write("package/download/json/a.json", "{\"a\":1}");
        write("package/download/json/b.json", "0123456789");
        write("package/hot_update_file.json",
              Value(JsonBox::Object{{"version", 3},
                                    {"data", JsonBox::Array{entry("json/a.json", "{\"a\":1}"),
                                                            entry("json/b.json", "0123456789")}}})
                  .toJson());
        auto packaged = config();
        packaged.packageDirectory = (_folder / "package").string();
        _server = std::make_unique<server::PracticeServer>(packaged);
        useServerAt(_server->url());
    }

    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(_folder / name, std::ios::binary) << bytes;
    }
    static Value entry(const std::string& path, const std::string& bytes)
    {
        return JsonBox::Object{{"path", path}, {"md5", server::wire::md5Hex(bytes)}};
    }

    Value visitorLogin() const
    {
        httplib::Client client(_base);
        return Value::parse(
            client.Post("/visitor_login.php", httplib::Params{{"mac", "00:11:22:33:44:55"}})->body);
    }
    Value gameLogin(const std::string& token, const Value& playerData) const
    {
        httplib::Client client(_base);
        const auto result =
            client.Post("/", httplib::Params{{"select_token", token}, {"player_data", playerData.toJson()}});
        return result ? Value::parse(result->body) : Value();
    }
    httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) const
    {
        return httplib::Client(_base).Get(path, headers);
    }
};

TEST_F(GameEntryTest, TheTokenOfALoginOpensOneSessionForItsPlayerOnly)
{
    const Value login = visitorLogin();
    const Value& server = login["data"]["game_server"][0];
    const Value& player = login["data"]["player_data"];

    const Value forged =
        gameLogin(server["select_token"].getString(), Value(JsonBox::Object{{"uid", "999"}}));
    EXPECT_EQ(forged["result"].getInt(), 0);
    EXPECT_EQ(forged["data"].getInt(), 15002);

    const Value reply =
        gameLogin(visitorLogin()["data"]["game_server"][0]["select_token"].getString(), player);
    ASSERT_EQ(reply["result"].getInt(), 1) << reply.toJson();
    EXPECT_EQ(reply["data"]["gmt"].getInt64(), _now);
    EXPECT_FALSE(reply["data"]["sid"].getString().empty());
    EXPECT_EQ(reply["data"]["resouces"]["file"].getString(), _server->url() + "hot_update_file.json");
    EXPECT_EQ(reply["data"]["resouces"]["url"].getString(), _server->url() + "download/");
}

TEST_F(GameEntryTest, FilesAreServedWholeOrFromAnOffsetAndOnlyWhenListed)
{
    const auto whole = get("/download/json/b.json");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    EXPECT_EQ(whole->body, "0123456789");

    const auto rest = get("/download/json/b.json", {{"Range", "bytes=4-"}});
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->status, 206);
    EXPECT_EQ(rest->body, "456789");

    for (const char* path : {"/download/json/missing.json", "/download/../hot_update_file.json",
                             "/download/json/../json/a.json"})
        EXPECT_EQ(get(path)->status, 404) << path;
}

TEST_F(GameEntryTest, ChangedDroppedAndCutFilesShowInTheListAndTheTransfers)
{
    _server->changeResource("json/a.json", "{\"a\":2}");
    _server->dropResource("json/b.json");
    const Value list = Value::parse(get("/hot_update_file.json")->body);
    EXPECT_EQ(list["version"].getInt(), 5);
    ASSERT_EQ(list["data"].getArray().size(), 1u);
    EXPECT_EQ(list["data"][0]["md5"].getString(), server::wire::md5Hex("{\"a\":2}"));
    EXPECT_EQ(get("/download/json/b.json")->status, 404);

    _server->cutNextTransfer(3);
    const auto cut = get("/download/json/a.json");
    EXPECT_TRUE(!cut || cut->body.size() < 7);
    EXPECT_EQ(get("/download/json/a.json")->body, "{\"a\":2}");

    _server->answerResourceListOnce("junk");
    EXPECT_EQ(get("/hot_update_file.json")->body, "junk");
    EXPECT_EQ(Value::parse(get("/hot_update_file.json")->body)["version"].getInt(), 5);
}

TEST_F(GameEntryTest, ADownServerAnswersNothingUntilItIsBack)
{
    _server->setDown(true);
    const auto gone = get("/hot_update_file.json");
    EXPECT_TRUE(!gone || gone->body.empty());
    _server->setDown(false);
    EXPECT_EQ(get("/hot_update_file.json")->status, 200);
}

TEST_F(GameEntryTest, PlayerInitAnswersTheWholeState)
{
    const Value answer = ask(json(R"([["player.init"]])"));
    const Value& response = answer["result"][0]["data"];
    EXPECT_EQ(response["result"].getInt(), 1);
    EXPECT_TRUE(response["city"].isObject()) << response.toJson();
}

} // namespace
