/*
 * Posts forms to a running practice server's login pages and checks the JSON they answer.
 * Registration and login, visitors and their binding to an account, password resets, address
 * checks and the practice channel are each followed from page to page. A login yields a player's
 * uid and a select token, which the tests hand back to the server object to see that both lead to
 * the same player. Waiting times are tested by moving the fixture's clock forward, while the
 * hashing test measures real time with threads.
 */
#include "ServerFixture.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using JsonBox::Value;

namespace {

constexpr const char* kMac = "00:1A:2B:3C:4D:5E";

/// The login pages of a practice server, asked as the game asks them.
class LoginPagesTest : public ServerTest {
protected:
    // Makes a client of its own for each request, so several threads can call it at once. No
    // answer, or a status other than 200, gives a null Value.
    Value page(const std::string& path, const httplib::Params& fields) const
    {
        httplib::Client client(_base);
        const auto result = client.Post(path, fields);
        if (!result || result->status != 200)
            return {};
        return Value::parse(result->body);
    }

    // The bind field is sent only when asked for. The mac then tells whose visitor the new account
    // takes over.
    Value registration(const std::string& email, const std::string& password, bool bind = false,
                       const std::string& mac = kMac) const
    {
        httplib::Params fields{{"email", email}, {"password", password}, {"mac", mac}};
        if (bind)
            fields.emplace("bind", "1");
        return page("/register.php", fields);
    }
    Value login(const std::string& email, const std::string& password) const
    {
        return page("/login.php", {{"email", email}, {"password", password}, {"mac", kMac}});
    }
    Value visitorLogin(const std::string& mac = kMac) const
    {
        return page("/visitor_login.php", {{"mac", mac}});
    }
    int visitorCheck(const std::string& mac = kMac) const
    {
        return page("/can_visitor.php", {{"mac", mac}})["data"].getInt();
    }
    static std::string uidOf(const Value& reply) { return reply["data"]["player_data"]["uid"].getString(); }

    // Reads the server's database file directly, since no page shows what is stored. The text is
    // copied before the statement is finalized, which ends the life of SQLite's own pointer;
    // without a matching row the result is empty.
    std::string storedPassword(const std::string& email) const
    {
        sqlite3* database = nullptr;
        sqlite3_open((_folder / "practice.sqlite").c_str(), &database);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(database, "SELECT password FROM accounts WHERE email = ?", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, email.c_str(), -1, SQLITE_TRANSIENT);
        std::string stored;
        if (sqlite3_step(select) == SQLITE_ROW)
            stored = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        sqlite3_finalize(select);
        sqlite3_close(database);
        return stored;
    }
};

TEST_F(LoginPagesTest, TheRouterNamesTheLoginServerAndALoginLeadsToTheGameServer)
{
    const Value route = page("/router.php", {{"ver", "1.4.2"}});
    EXPECT_EQ(route["result"].getInt(), 1);
    EXPECT_EQ(route["data"]["url"].getString(), _base);

    // Registered with capitals and logged in without them, so an address must match whatever its
    // letter case.
    ASSERT_EQ(registration("Kenshin@Echigo.jp", "uesugi-1530")["result"].getInt(), 1);
    const Value reply = login("kenshin@echigo.jp", "uesugi-1530");
    ASSERT_EQ(reply["result"].getInt(), 1);
    EXPECT_EQ(reply["data"]["client_upgrade"]["current_version"].getString(), "1.4.2");
    const Value& entry = reply["data"]["game_server"][0];
    EXPECT_EQ(entry["game_base_url"].getString(), _server->url());
    EXPECT_EQ(entry["maintenance"].getInt(), 0);

    // The token is the link between the login page and the game server: redeeming it gives the uid
    // of the player who logged in.
    const std::string token = entry["select_token"].getString();
    EXPECT_EQ(_server->redeemSelectToken(token), uidOf(reply));
    EXPECT_EQ(_server->redeemSelectToken(token), std::nullopt) << "a token serves once";
    // Adding the player fails because the login has already made one with this uid.
    EXPECT_FALSE(_server->addPlayer(uidOf(reply))) << "the account's player has a state";
    EXPECT_NE(uidOf(reply), kUid);
}

TEST_F(LoginPagesTest, KeepsOnlyAScryptDigestAndTakesNothingButTheRightPassword)
{
    // The spaces and the ampersand also check that a password comes through the form encoding
    // unchanged.
    ASSERT_EQ(registration("nobunaga@owari.jp", "tenka fubu & more")["result"].getInt(), 1);
    const std::string stored = storedPassword("nobunaga@owari.jp");
    EXPECT_TRUE(stored.starts_with("scrypt$")) << stored;
    EXPECT_EQ(stored.find("tenka"), std::string::npos);

    EXPECT_EQ(login("nobunaga@owari.jp", "tenka fubu & more")["result"].getInt(), 1);
    // The beginning of the password, an empty one and one in other letter case. Three failures
    // stay below the five that make an account wait, so the right login after them is not held up.
    for (const char* wrong : {"tenka fubu", "", "TENKA FUBU & MORE"}) {
        const Value refusal = login("nobunaga@owari.jp", wrong);
        EXPECT_EQ(refusal["result"].getInt(), 0) << wrong;
        // A refusal carries a number in data, where a success has an object.
        EXPECT_TRUE(refusal["data"].isInteger());
    }
    EXPECT_EQ(login("nobody@owari.jp", "tenka fubu & more")["result"].getInt(), 0);

    restart();
    EXPECT_EQ(login("nobunaga@owari.jp", "tenka fubu & more")["result"].getInt(), 1)
        << "kept across restarts";
}

TEST_F(LoginPagesTest, RefusesARegistrationWithItsReason)
{
    ASSERT_EQ(registration("taken@kai.jp", "shingen-21")["result"].getInt(), 1);
    // The codes tell the reasons apart: 0 for a malformed address, 1 for a password too short, as
    // with five characters, 2 for an address in use and 3 for a device with no visitor to bind.
    struct Case {
        const char* email;
        const char* password;
        bool bind;
        const char* mac;
        int code;
    } cases[] = {
        {"no-address", "shingen-21", false, kMac, 0},
        {"a@b", "shingen-21", false, kMac, 0},
        {"short@kai.jp", "12345", false, kMac, 1},
        {"TAKEN@kai.jp", "shingen-21", false, kMac, 2},
        {"bind@kai.jp", "shingen-21", true, "no-visitor-here", 3},
    };
    for (const Case& c : cases) {
        const Value reply = registration(c.email, c.password, c.bind, c.mac);
        EXPECT_EQ(reply["result"].getInt(), 0) << c.email;
        EXPECT_EQ(reply["data"].getInt(), c.code) << c.email;
    }
}

TEST_F(LoginPagesTest, BindingHandsTheVisitorsPlayerToTheNewAccount)
{
    // The check answers 0 for a device without a visitor, 1 once it has one and 2 after that
    // visitor was bound to an account.
    EXPECT_EQ(visitorCheck(), 0);
    const Value visitor = visitorLogin();
    ASSERT_EQ(visitor["result"].getInt(), 1);
    EXPECT_EQ(uidOf(visitorLogin()), uidOf(visitor)) << "the device keeps its visitor";
    EXPECT_EQ(visitorCheck(), 1);

    // Sent with the same mac as the visitor's login, which is how the server finds the player to
    // hand over.
    ASSERT_EQ(registration("masamune@oshu.jp", "dokuganryu", true)["result"].getInt(), 1);
    EXPECT_EQ(visitorCheck(), 2);
    EXPECT_EQ(visitorLogin()["result"].getInt(), 0) << "the bound player is the account's now";
    EXPECT_EQ(uidOf(login("masamune@oshu.jp", "dokuganryu")), uidOf(visitor));

    // A visitor can be bound once; a second account asking for the same device gets code 4.
    const Value again = registration("kojuro@oshu.jp", "katakura-1", true);
    EXPECT_EQ(again["result"].getInt(), 0);
    EXPECT_EQ(again["data"].getInt(), 4);
    EXPECT_NE(uidOf(visitorLogin("another device")), uidOf(visitor));
}

TEST_F(LoginPagesTest, FilesAResetMailOnceAMinuteAndKeepsThePassword)
{
    ASSERT_EQ(registration("hideyoshi@osaka.jp", "sarutobi-9")["result"].getInt(), 1);
    const auto reset = [&](const char* email) {
        return page("/forgot_password.php", {{"email", email}, {"mac", kMac}});
    };

    // The answers are 10000 for an address without an account, 10001 for a malformed one, 10004
    // for a mail filed and 10002 for a request too soon after the last.
    EXPECT_EQ(reset("ieyasu@edo.jp")["data"].getInt(), 10000);
    EXPECT_EQ(reset("not an address")["data"].getInt(), 10001);
    const Value sent = reset("Hideyoshi@Osaka.jp");
    EXPECT_EQ(sent["result"].getInt(), 1);
    EXPECT_EQ(sent["data"].getInt(), 10004);
    EXPECT_EQ(reset("hideyoshi@osaka.jp")["data"].getInt(), 10002);
    // Just over a minute, so the next request is accepted again.
    _now += 61;
    EXPECT_EQ(reset("hideyoshi@osaka.jp")["data"].getInt(), 10004);
    EXPECT_EQ(login("hideyoshi@osaka.jp", "sarutobi-9")["result"].getInt(), 1);
}

TEST_F(LoginPagesTest, AsksToVerifyAnAddressOncePerPlayerAndOnlyForThePlayerLoggedIn)
{
    // The session must belong to the uid that is sent along, so both are taken from the same
    // visitor.
    const std::string uid = uidOf(visitorLogin());
    const std::string sid = _server->openSession(uid);
    const auto verify = [&](const std::string& who, const char* email, const std::string& session) {
        return page("/verify_email.php", {{"uid", who}, {"server_id", "1"}, {"email", email}, {"sid", session}});
    };
    // The err_id is 1 for an empty address, 3 for a uid that the session does not belong to, 4 for
    // an address that another player has asked for and 5 for a player who has already asked.
    EXPECT_EQ(verify(uid, "", sid)["err_id"].getInt(), 1);
    EXPECT_EQ(verify("99999", "yukimura@ueda.jp", sid)["err_id"].getInt(), 3);
    // Another player's uid with one's own session, or with none, acts for nobody.
    EXPECT_EQ(verify(kUid, "yukimura@ueda.jp", sid)["err_id"].getInt(), 3);
    EXPECT_EQ(verify(uid, "yukimura@ueda.jp", "")["err_id"].getInt(), 3);
    EXPECT_EQ(verify(uid, "yukimura@ueda.jp", sid)["result"].getInt(), 1);
    EXPECT_EQ(verify(uid, "yukimura@ueda.jp", sid)["err_id"].getInt(), 5);
    const std::string other = uidOf(visitorLogin("another device"));
    EXPECT_EQ(verify(other, "Yukimura@ueda.jp", _server->openSession(other))["err_id"].getInt(), 4);
}

TEST_F(LoginPagesTest, WrongPasswordsInARowSlowTheNextTriesDown)
{
    ASSERT_EQ(registration("masamune@sendai.jp", "dokuganryu")["result"].getInt(), 1);
    // The fifth failure in a row starts a wait of one second.
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(login("masamune@sendai.jp", "guess")["result"].getInt(), 0);
    // Even the right password waits its turn, then forgets the failures.
    EXPECT_EQ(login("masamune@sendai.jp", "dokuganryu")["result"].getInt(), 0);
    _now += 1;
    EXPECT_EQ(login("masamune@sendai.jp", "dokuganryu")["result"].getInt(), 1);
    // The success above cleared the count, so it takes five new failures to start the one-second
    // wait again.
    for (int guess = 0; guess < 5; ++guess)
        login("masamune@sendai.jp", "guess");
    // A try while the account waits is not even counted.
    login("masamune@sendai.jp", "guess");
    // The first wait is over, so the guess that follows is counted as the sixth failure and starts
    // a wait of two seconds. One second later the right password is still refused, and after the
    // second one it is taken.
    _now += 1;
    login("masamune@sendai.jp", "guess");
    _now += 1;
    EXPECT_EQ(login("masamune@sendai.jp", "dokuganryu")["result"].getInt(), 0) << "a wait twice as long";
    _now += 1;
    EXPECT_EQ(login("masamune@sendai.jp", "dokuganryu")["result"].getInt(), 1);
}

TEST_F(LoginPagesTest, ASelectTokenLeftUnusedForMinutesLeadsNowhere)
{
    // Two tokens issued at the same moment, because redeeming one uses it up. The first is tried
    // after 599 seconds and still works, the second after 601 and no longer does.
    const Value reply = visitorLogin();
    const Value again = visitorLogin();
    _now += 599;
    EXPECT_EQ(_server->redeemSelectToken(reply["data"]["game_server"][0]["select_token"].getString()),
              uidOf(reply));
    _now += 2;
    EXPECT_EQ(_server->redeemSelectToken(again["data"]["game_server"][0]["select_token"].getString()),
              std::nullopt);
}

TEST_F(LoginPagesTest, HashingPasswordsHoldsUpNoBatch)
{
    ASSERT_EQ(registration("kanbei@himeji.jp", "kuroda-1546")["result"].getInt(), 1);
    // The least time that one login takes, which is mostly its hash.
    auto started = std::chrono::steady_clock::now();
    // Starts at the largest duration so that the first measurement replaces it. The least of three
    // is the strictest limit for the batches below.
    auto oneHash = std::chrono::steady_clock::duration::max();
    for (int login = 0; login < 3; ++login) {
        started = std::chrono::steady_clock::now();
        // The loop's counter hides the method of the same name, hence this->.
        this->login("kanbei@himeji.jp", "kuroda-1546");
        oneHash = std::min(oneHash, std::chrono::steady_clock::now() - started);
    }

    std::atomic<bool> stop = false;
    std::vector<std::thread> guessers;
    // Each thread registers an account of its own and logs in with the right password, so no wait
    // for failures cuts the hashing short. The counter is captured by value because it changes
    // while the threads run. No ASSERT may stand between here and the joins, since returning with
    // a thread still joinable ends the program.
    for (int guesser = 0; guesser < 4; ++guesser)
        guessers.emplace_back([&, guesser] {
            const std::string email = fmt::format("guesser{}@himeji.jp", guesser);
            registration(email, "right-password");
            for (int tries = 0; tries < 40 && !stop; ++tries)
                login(email, "right-password");
        });
    // Gives the guessers time to be in the middle of their hashing before the first batch is
    // timed.
    std::this_thread::sleep_for(oneHash);
    std::vector<std::chrono::steady_clock::duration> waits;
    for (int batch = 0; batch < 9; ++batch) {
        started = std::chrono::steady_clock::now();
        ask(json(R"([["player.getinfo"]])"));
        waits.push_back(std::chrono::steady_clock::now() - started);
    }
    // Ends the guessers before their 40 tries are used up; they must be joined while stop, which
    // they read by reference, still exists.
    stop = true;
    for (std::thread& guesser : guessers)
        guesser.join();
    // Sorted for the median, the fifth of nine waits, so that a few batches slowed by a busy
    // machine do not fail the test.
    std::ranges::sort(waits);
    // Behind the lock, a batch would wait for one hash or more of the four guessers.
    EXPECT_LT(waits[waits.size() / 2], oneHash);
}

TEST_F(LoginPagesTest, ThePracticeChannelKeepsOnePlayerForEachOfItsUsers)
{
    // Here the sid names the channel's user and not a session. The second login sends no mac_addr
    // and still gets the same player, so the user alone decides; a sid of another form, or none,
    // is refused.
    const Value first = page("/login_practice.php", {{"sid", "practice_1a2b"}, {"mac_addr", kMac}});
    ASSERT_EQ(first["result"].getInt(), 1);
    EXPECT_EQ(uidOf(page("/login_practice.php", {{"sid", "practice_1a2b"}})), uidOf(first));
    EXPECT_EQ(page("/login_practice.php", {{"sid", "someone"}})["result"].getInt(), 0);
    EXPECT_EQ(page("/login_practice.php", {})["result"].getInt(), 0);
}

} // namespace
