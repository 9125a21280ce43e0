/*
 * Runs a practice server on a database in a temporary folder and talks to it over HTTP. A batch
 * goes through seal, which signs and enciphers it, then post, and ask opens the answer with the
 * same key. The session, keys, clock and base address are shared members, so a test can change
 * them between requests.
 */
#include "ServerFixture.h"

#include "server/Wire.h"

#include <fmt/core.h>

#include <openssl/evp.h>

#include <unistd.h>

using JsonBox::Value;

Value json(const char* text)
{
    std::string error;
    Value value = Value::parse(text, &error);
    EXPECT_TRUE(error.empty()) << text << ": " << error;
    return value;
}

ServerTest::ServerTest()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrosk-server-XXXXXX").string();
    // mkdtemp writes the folder's final name over the X's in pattern, so it needs a writable
    // string.
    _folder = mkdtemp(pattern.data());
    _server = std::make_unique<server::PracticeServer>(config());
    _server->addPlayer(kUid);
    _sid = _server->openSession(kUid);
    useServerAt(_server->url());
}

ServerTest::~ServerTest()
{
    // The server goes first, since its database lies in the folder removed next.
    _server.reset();
    std::filesystem::remove_all(_folder);
}

server::PracticeServer::Config ServerTest::config() const
{
    // The clock reads _now through this at each call, so a test moves time by assigning _now.
    return {
        (_folder / "practice.sqlite").string(), _keys, [this] { return _now; }, 1, "new", [](const auto&) {}};
}

void ServerTest::restart()
{
    _server.reset();
    _server = std::make_unique<server::PracticeServer>(config());
    useServerAt(_server->url());
}

void ServerTest::useServerAt(std::string url)
{
    // Drops the closing slash that url must have, as post adds "/gateway.php".
    url.pop_back();
    _base = std::move(url);
}

std::string ServerTest::seal(const Value& requests, const std::string& sid, const std::string& salt,
                             const std::string& key, const std::string& uid) const
{
    // Each batch a microsecond after the one before, as the game stamps them.
    const std::int64_t micros = ++_batchesSealed;
    // The first batch is stamped "11744000000" and "1744000000.1".
    const Value head = JsonBox::Array{uid, fmt::format("{}{}", micros, _now), fmt::format("{}.{}", _now, micros), ""};
    // Serialised once, because the signature covers the very text that is sent as data.
    const std::string text = Value(JsonBox::Array{head, requests}).toJson();
    const Value envelope = JsonBox::Object{{"data", text},    {"hotver", 0},
                                           {"sid", sid},      {"sig", server::wire::md5Hex(salt + text)},
                                           {"subver", "1.0"}, {"ver", "1.0"}};
    return server::wire::seal(key, envelope.toJson(), false);
}

httplib::Result ServerTest::post(const std::string& body) const
{
    httplib::Client client(_base);
    return client.Post("/gateway.php", body, "application/octet-stream");
}

Value ServerTest::ask(const Value& requests) const
{
    const auto result = post(seal(requests, _sid, _keys.signingSalt, _keys.cipherKey));
    if (!result || result->status != 200)
        return {};
    const auto answer = server::wire::open(_keys.cipherKey, result->body);
    return answer ? Value::parse(*answer) : Value();
}

std::string ServerTest::answerHeader(const std::string& body) const
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    std::string frame(body.size(), '\0');
    int written = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(body.data());
    // The first 16 bytes of the body are the initialisation vector, and the ciphertext follows
    // them.
    EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(_keys.cipherKey.data()), in);
    EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(frame.data()), &written, in + 16,
                      int(body.size() - 16));
    return frame.substr(0, 32);
}
