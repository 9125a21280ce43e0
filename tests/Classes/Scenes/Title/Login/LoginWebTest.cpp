/*
 * Checks the client's side of the login pages: the forms it writes, the replies it reads and the
 * branch each reply leads to. Form texts, reply sorting and branching are checked on fixed values
 * alone, while whole exchanges run against a PracticeServer started by the fixture. LoginWeb takes
 * its base address from the router data in DatModule, so that data has to be set, by route() or by
 * hand, before any other page is addressed. Global overrides supply the values that come from Lua.
 */
#include "Scenes/Title/LoginWeb.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Settings.h"
#include "Modules/DatModule.h"
#include "Modules/LuaLoader.h"
#include "server/PracticeServer.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <memory>

using JsonBox::Value;

namespace {

// The values hold a colon, a space, slashes, a plus sign and letters outside ASCII, all of which
// have to be escaped in a form.
const LoginWeb::Device kDevice{"00:1A 2B", "id/fa", "Tōkyō+1", "1.0.3"};

/// The client's side of the login pages, against a practice server.
class LoginWebTest : public EngineTest {
protected:
    LoginWebTest()
    {
        // The server gets a database in the test's own folder, fresh keys and a clock that stands
        // still, so a run depends on neither earlier runs nor the time of day.
        _server = std::make_unique<server::PracticeServer>(server::PracticeServer::Config{
            (folder() / "practice.sqlite").string(), server::Keys::draw(),
            [] { return std::int64_t(1744000000); }, 1, "new", [](const std::string&) {}});
        LuaLoader::setGlobalOverride("routerURL", _server->routerUrl());
        // The ampersand shows how this value is written: the expected forms contain it as it
        // stands, not as %26.
        LuaLoader::setGlobalOverride("From_Third_Platform_id", "7&8");
        DatModule::sharedDatModule()->_routerData = Value();
    }

    /// Posts and runs the frames until the reply has been handled.
    LoginWeb::Reply exchange(LoginWeb::Post post)
    {
        LoginWeb::Reply got;
        bool heard = false;
        LoginWeb::send(std::move(post), [&](const LoginWeb::Reply& reply) {
            got = reply;
            heard = true;
        });
        // The transfer has to finish first, and the frame after it then hands the reply to the
        // callback. The callback writes to locals of this function, so it must have run before the
        // return.
        engine::HttpClient::shared().waitUntilIdle();
        runFrames(1);
        EXPECT_TRUE(heard);
        return got;
    }

    // Does what a launch does first: asks the router and stores its data, from which
    // LoginWeb::baseUrl() is taken.
    void route()
    {
        const LoginWeb::Reply reply = exchange(LoginWeb::routerRequest(kDevice));
        ASSERT_TRUE(reply.succeeded());
        DatModule::sharedDatModule()->_routerData = reply.body["data"];
    }

    std::unique_ptr<server::PracticeServer> _server;
};

TEST_F(LoginWebTest, WritesEachFormInItsOrderEncodingOnlyWhatWasTypedOrMeasured)
{
    DatModule::sharedDatModule()->_routerData = Value::parse(R"({"url":"https://login.example"})");
    LuaLoader::setGlobalOverride("Login_PHP", "/chan.php");
    // The bodies are compared as whole strings, so the order of the fields counts as much as their
    // values. Escaping works on UTF-8 bytes and takes in the dot as well: "ō" becomes %C5%8D and
    // "1.0.3" becomes 1%2E0%2E3.
    struct Case {
        LoginWeb::Post post;
        const char* url;
        const char* tag;
        const char* body;
    } cases[] = {
        {LoginWeb::visitorCheck(kDevice), "/can_visitor.php", "can_visitor", "&mac=00%3A1A%202B"},
        {LoginWeb::installCount(kDevice), "/count_install.php", "",
         "mac=00%3A1A%202B&idfa=id%2Ffa&machine=T%C5%8Dky%C5%8D%2B1&from_third_platform=7&8"},
        {LoginWeb::accountLogin(kDevice, "a b@c.jp", "p&w"), "/login.php", "login",
         "email=a%20b%40c%2Ejp&password=p%26w&mac=00%3A1A%202B&platform=appstore&machine=T%C5%8Dky%C5%8D%2B1"
         "&idfa=id%2Ffa&from_third_platform=7&8"},
        {LoginWeb::passwordReset(kDevice, "a@b"), "/forgot_password.php", "resetpwd",
         "email=a%40b&mac=00%3A1A%202B&platform=appstore&machine=T%C5%8Dky%C5%8D%2B1"},
        {LoginWeb::registration(kDevice, "e", "p", true), "/register.php", "register",
         "email=e&password=p&from_third_platform=7&8&bind=1&mac=00%3A1A%202B&idfa=id%2Ffa"
         "&machine=T%C5%8Dky%C5%8D%2B1"},
        {LoginWeb::registration(kDevice, "e", "p", false), "/register.php", "register",
         "email=e&password=p&from_third_platform=7&8&mac=00%3A1A%202B&idfa=id%2Ffa&machine=T%C5%8Dky%C5%8D%"
         "2B1"},
        {LoginWeb::accountBinding(kDevice, "e", "p"), "/register.php", "register",
         "email=e&password=p&bind=1&mac=00%3A1A%202B&idfa=id%2Ffa&machine=T%C5%8Dky%C5%8D%2B1"
         "&from_third_platform=7&8"},
        {LoginWeb::emailVerification("10001", 3, "x@y", "5e&1"), "/verify_email.php", "verify_email",
         "uid=10001&server_id=3&email=x%40y&sid=5e%261"},
        {LoginWeb::wandoujiaLogin("u&1"), "/login_wdj.php", "login", "sid=u&1"},
        {LoginWeb::configuredChannelLogin(kDevice, "u&1", false), "/chan.php", "login",
         "sid=u&1&mac_addr=00%3A1A%202B&idfa=id%2Ffa&from_third_platform=7&8&machine=T%C5%8Dky%C5%8D%2B1"},
        {LoginWeb::configuredChannelLogin(kDevice, "u", true), "/chan.php", "login",
         "sid=u&mac_addr=00%3A1A%202B&idfa=id%2Ffa&from_third_platform=7&8&machine=T%C5%8Dky%C5%8D%2B1"
         "&machine_sys=enwxgqpa"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.post.url, std::string("https://login.example") + c.url);
        EXPECT_EQ(c.post.tag, c.tag) << c.url;
        EXPECT_EQ(c.post.body, c.body) << c.url;
    }
    EXPECT_EQ(LoginWeb::routerRequest(kDevice).body, "ver=1%2E0%2E3");
}

TEST_F(LoginWebTest, TypedTextArrivesUnchangedThroughRegistrationAndLogin)
{
    route();
    // The router names its own address as the base of the other pages, so adding its page name
    // gives back the address that was asked.
    EXPECT_EQ(LoginWeb::baseUrl() + "/router.php", _server->routerUrl());
    EXPECT_EQ(exchange(LoginWeb::visitorCheck(kDevice)).code(), 0) << "the separator first is understood";

    const std::string email = "o'kuni+kabuki@izumo.jp";
    // Each sign here could break a form: a bare & would end the field, + could turn into a space,
    // and % could start an escape.
    const std::string password = "a b&c+=%ü漢";
    ASSERT_TRUE(exchange(LoginWeb::registration(kDevice, email, password, false)).succeeded());
    const LoginWeb::Reply login = exchange(LoginWeb::accountLogin(kDevice, email, password));
    ASSERT_TRUE(login.succeeded());
    EXPECT_FALSE(login.body["data"]["player_data"]["uid"].getString().empty());
    EXPECT_EQ(login.body["data"]["client_upgrade"]["current_version"].getString(), "1.0.3");

    // The same password cut off before its first letter outside ASCII. If both registration and
    // login lost that tail, the login above would still succeed; only this refusal shows that the
    // full text arrived.
    const LoginWeb::Reply wrong = exchange(LoginWeb::accountLogin(kDevice, email, "a b&c+=%"));
    EXPECT_EQ(wrong.outcome, LoginWeb::Outcome::Refusal);
}

TEST_F(LoginWebTest, SortsEveryExchangeIntoItsOutcome)
{
    // The status is judged before the body: a 500 is a transport failure even with a result of 1.
    // A result of "1" is text, not an integer, and so counts as a refusal.
    struct Case {
        engine::HttpResponse response;
        LoginWeb::Outcome outcome;
        bool integerResult;
    } cases[] = {
        {{"login", 0, "", "could not connect"}, LoginWeb::Outcome::TransportFailure, false},
        {{"login", 500, R"({"result":1})", ""}, LoginWeb::Outcome::TransportFailure, false},
        {{"login", 200, "<html>", ""}, LoginWeb::Outcome::Unreadable, false},
        {{"login", 200, R"({"result":1,"data":{}})", ""}, LoginWeb::Outcome::Success, true},
        {{"login", 200, R"({"result":0,"data":3})", ""}, LoginWeb::Outcome::Refusal, true},
        {{"login", 200, R"({"result":"1"})", ""}, LoginWeb::Outcome::Refusal, false},
    };
    for (const Case& c : cases) {
        const LoginWeb::Reply reply = LoginWeb::read(c.response);
        EXPECT_EQ(reply.outcome, c.outcome) << c.response.body;
        EXPECT_EQ(reply.hasIntegerResult(), c.integerResult) << c.response.body;
    }
    // For a refusal, code() is the number in `data`, here 3.
    EXPECT_EQ(LoginWeb::read({"", 200, R"({"result":0,"data":3})", ""}).code(), 3);
}

TEST(LoginWebSort, LeadsEachOutcomeToItsBranchWithItsText)
{
    using LoginWeb::Outcome;
    struct Case {
        Outcome outcome;
        const char* unreadable;
        std::string heard;
    } cases[] = {
        {Outcome::TransportFailure, LoginWeb::kUnreadableText, "failed item_hint_082"},
        {Outcome::Unreadable, LoginWeb::kUnreadableText, "failed item_hint_083"},
        // The title's channel login shows both failures alike.
        {Outcome::Unreadable, LoginWeb::kNoAnswerText, "failed item_hint_082"},
        {Outcome::Refusal, LoginWeb::kUnreadableText, "refused 15001"},
        {Outcome::Success, LoginWeb::kUnreadableText, "succeeded"},
    };
    for (const Case& c : cases) {
        // Every case gets the same body, with a result of 0, so it is the outcome alone that picks
        // the branch; Success still ends in "succeeded".
        LoginWeb::Reply reply{c.outcome, Value::parse(R"({"result":0,"data":15001})")};
        std::string heard;
        // Each callback adds to `heard` instead of setting it, so a second callback for one reply
        // would show as extra text.
        LoginWeb::sortReply(
            reply, [&](const char* text) { heard += std::string("failed ") + text; },
            [&](int code) { heard += "refused " + std::to_string(code); }, [&] { heard += "succeeded"; },
            c.unreadable);
        EXPECT_EQ(heard, c.heard);
    }
    // A refusal gives back the text id passed in, and a success gives null, so a caller can test
    // the pointer for a failure.
    EXPECT_STREQ(LoginWeb::failureTextId({Outcome::Refusal, {}}, "item_hint_086"), "item_hint_086");
    EXPECT_EQ(LoginWeb::failureTextId({Outcome::Success, {}}, "item_hint_086"), nullptr);
}

TEST_F(LoginWebTest, AnUnreachableServerIsATransportFailure)
{
    // Nothing is expected to listen on port 1 of this machine, so the connection fails without
    // leaving it.
    DatModule::sharedDatModule()->_routerData = Value::parse(R"({"url":"http://127.0.0.1:1"})");
    EXPECT_EQ(exchange(LoginWeb::visitorCheck(kDevice)).outcome, LoginWeb::Outcome::TransportFailure);
}

} // namespace
