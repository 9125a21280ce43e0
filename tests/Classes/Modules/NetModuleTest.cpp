#include "Modules/NetModule.h"

#include "Engine/Services/Clock.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/JavaBridge.h"
#include "Engine/Services/Settings.h"
#include "Modules/DatModule.h"
#include "Modules/MD5.h"
#include "Modules/RVCryptor.h"
#include "desktop/java/Cipher.h"
#include "support/EngineTest.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <mutex>
#include <thread>

using httplib::Request;
using httplib::Response;
using JsonBox::Value;

namespace {

const std::string kKey = "0123456789abcdef";
const std::string kSalt = "nine-salt";
const std::string kServerIv(16, '\x5a');
constexpr const char* kBinary = "application/octet-stream";

class DesktopCipher : public engine::JavaHost {
    std::optional<engine::JavaValue> call(engine::JavaObject, const engine::JavaMethod& method,
                                          const engine::JavaArguments& arguments) override
    {
        return desktop::answerCipher(method, arguments);
    }
    engine::JavaObject createObject(const std::string&) override { return engine::JavaObject::None; }
    void releaseObject(engine::JavaObject) override {}
};

/// The server's own AES-128-CBC with PKCS#7 padding; empty when the bytes do not decipher.
std::string aes(bool encipher, const std::string& data, const std::string& iv)
{
    const auto bytes = [](const std::string& text) {
        return reinterpret_cast<const unsigned char*>(text.data());
    };
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    std::string out(data.size() + 16, '\0');
    int written = 0;
    int last = 0;
    const bool ok =
        EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, bytes(kKey), bytes(iv), encipher) == 1 &&
        EVP_CipherUpdate(context, reinterpret_cast<unsigned char*>(out.data()), &written, bytes(data),
                         static_cast<int>(data.size())) == 1 &&
        EVP_CipherFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()) + written, &last) == 1;
    EVP_CIPHER_CTX_free(context);
    return ok ? out.substr(0, written + last) : "";
}

std::string md5Hex(const std::string& text)
{
    tavrosk::MD5_CTX context;
    context.MD5Update(reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<unsigned int>(text.size()));
    unsigned char digest[16];
    context.MD5Final(digest);
    std::string hex;
    for (const unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

std::uint32_t crcOf(const std::string& bytes)
{
    return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string gzipped(const std::string& text)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

/// A wire message as the game server writes it: IV, then the enciphered header and payload.
std::string sealed(const std::string& payload, bool compressed = false, std::uint32_t crcShift = 0)
{
    const std::string body = compressed ? gzipped(payload) : payload;
    std::string header =
        fmt::format("ok,{},{},{}", compressed ? 1 : 0, body.size(), crcOf(payload) + crcShift);
    header.resize(32, ' ');
    return kServerIv + aes(true, header + body, kServerIv);
}

/// Takes every answer that it is given.
class Menu : public engine::Node {
public:
    static Menu* create(std::vector<Value>* answers) { return engine::make<Menu>(answers); }
    explicit Menu(std::vector<Value>* answers) : _answers(answers) {}

    void onAnswer(engine::Node* sender, void* data)
    {
        EXPECT_NE(dynamic_cast<NetModule*>(sender), nullptr);
        _answers->push_back(*static_cast<const Value*>(data));
    }

private:
    std::vector<Value>* _answers;
};

using Answer = std::function<void(const Value& requests, Response& out)>;

Answer reply(const std::string& answer, bool compressed = false)
{
    return [=](const Value&, Response& out) { out.set_content(sealed(answer, compressed), kBinary); };
}

/// Answers every request with {"result": 1, "name": its name}.
void echo(const Value& requests, Response& out)
{
    Value results = JsonBox::Array{};
    for (const Value& request : requests.getArray())
        results.append(JsonBox::Object{{"data", JsonBox::Object{{"result", 1}, {"name", request[0]}}}});
    out.set_content(sealed(Value(JsonBox::Object{{"result", results}}).toJson()), kBinary);
}

/// A game server on the loopback interface that deciphers, checks the signature and answers.
class NetModuleTest : public EngineTest {
protected:
    NetModuleTest()
    {
        engine::JavaBridge::shared().setHost(std::make_unique<DesktopCipher>());
        engine::Settings::shared().setTransient(RVCryptor::kKeySetting, kKey);
        engine::Settings::shared().setTransient(NetModule::kSaltSetting, kSalt);
        NetModule::s_bAddPlayerInit = false;

        _server.Post(R"(/s1/gateway\.php)", [this](const Request& in, Response& out) { serve(in, out); });
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();

        DatModule& store = *DatModule::sharedDatModule();
        store._selectedServer = JsonBox::Object{{"game_base_url", baseUrl("/s1")}};
        store._loginData = Value::parse(R"({"data":{"player_data":{"uid":10086}}})");
        store._gameServerSession = Value::parse(R"({"data":{"sid":"session-7"}})");
        store._hotVersion = 3;
    }

    ~NetModuleTest() override
    {
        _server.stop();
        _listener.join();
        NetModule::s_bAddPlayerInit = false;
        EXPECT_EQ(faults(), std::vector<std::string>{});
    }

    std::string baseUrl(const char* path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

    /// Sends the batch and runs the frame that hands its answer over.
    void exchange(NetModule* batch)
    {
        batch->send();
        runFrames(1); // Lets go of all but what the batch holds.
        engine::HttpClient::shared().waitUntilIdle();
        runFrames(1);
    }

    /// The requests of each batch that arrived, in order.
    std::vector<Value> received()
    {
        const std::lock_guard lock(_mutex);
        return _received;
    }
    std::vector<std::string> faults()
    {
        const std::lock_guard lock(_mutex);
        return _faults;
    }
    std::string lastEnvelope()
    {
        const std::lock_guard lock(_mutex);
        return _envelope;
    }

    Answer _answer = echo;

private:
    void serve(const Request& in, Response& out)
    {
        const std::string frame =
            aes(false, in.body.substr(std::min<std::size_t>(16, in.body.size())), in.body.substr(0, 16));
        const std::string payload = frame.size() >= 32 ? frame.substr(32) : "";
        const Value envelope = Value::parse(payload);
        const Value batch = Value::parse(envelope["data"].getString());
        const std::lock_guard lock(_mutex);
        if (frame.substr(0, 32) !=
            fmt::format("{:<32}", fmt::format("ok,0,{},{}", payload.size(), crcOf(payload))))
            _faults.push_back("frame: " + frame.substr(0, 32));
        else if (envelope["sig"].getString() != md5Hex(kSalt + envelope["data"].getString()))
            _faults.push_back("signature: " + payload);
        _envelope = payload;
        _received.push_back(batch[1]);
        _answer(batch[1], out);
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _listener;
    std::mutex _mutex;
    std::vector<Value> _received;
    std::vector<std::string> _faults;
    std::string _envelope;
};

} // namespace

TEST_F(NetModuleTest, SignsEnciphersAndPostsTheBatchToTheGateway)
{
    engine::Clock::shared().fix(std::chrono::microseconds(1'700'000'000'005'000));
    std::vector<std::string> observed;
    NetModule::setSendObserver([&](const std::string& requests) { observed.push_back(requests); });
    std::vector<Value> answers;

    for (const char* base : {"/s1", "/s1/"}) {
        DatModule::sharedDatModule()->_selectedServer.member("game_base_url") = baseUrl(base);
        NetModule* batch = NetModule::create(nullptr, false);
        batch->addRequest(Menu::create(&answers), &Menu::onAnswer, "player.getinfo");
        batch->addRequest(Menu::create(&answers), &Menu::onAnswer, "instance.attack",
                          {7, JsonBox::Array{1, "2"}});
        exchange(batch);
    }
    NetModule::setSendObserver(nullptr);

    const std::string text = R"([[\"10086\",\"50001700000000\",\"1700000000.5000\",\"\"],)"
                             R"([[\"player.getinfo\"],[\"instance.attack\",7,[1,\"2\"]]]])";
    const std::string signedText =
        R"([["10086","50001700000000","1700000000.5000",""],[["player.getinfo"],["instance.attack",7,[1,"2"]]]])";
    EXPECT_EQ(lastEnvelope(), R"({"data":")" + text + R"(","hotver":3,"sid":"session-7","sig":")" +
                                  md5Hex(kSalt + signedText) + R"(","subver":"","ver":""})");
    EXPECT_EQ(observed, std::vector<std::string>(2, R"([["player.getinfo"],["instance.attack",7,[1,"2"]]])"));
    EXPECT_EQ(received().size(), 2u);
    ASSERT_EQ(answers.size(), 4u);
    for (const Value& answer : answers)
        EXPECT_EQ(answer["response"]["result"].getInt(), 1) << answer;
}

TEST_F(NetModuleTest, HandsEachResultToItsReceiverAndKeepsReceiversAliveUntilThen)
{
    std::vector<Value> first;
    std::vector<Value> second;
    // Nothing but the batch holds the menus once the frame has ended.
    NetModule* batch = NetModule::create(Menu::create(&first), false);
    batch->addRequest(Menu::create(&first), &Menu::onAnswer, "city.collect", {"barrack"});
    batch->addRequest(nullptr, nullptr, "task.seen");
    batch->addRequest(Menu::create(&second), &Menu::onAnswer, "samuri.list");
    _answer = reply(
        R"({"result":[{"data":{"result":1,"gold":5}},{"data":{}},{"data":{"result":0,"data":12}}]})", true);
    exchange(batch);

    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].toJson(),
              R"({"request":["city.collect","barrack"],"response":{"gold":5,"result":1}})");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].toJson(), R"({"request":["samuri.list"],"response":{"data":12,"result":0}})");
    EXPECT_EQ(received().at(0).toJson(), R"([["city.collect","barrack"],["task.seen"],["samuri.list"]])");
    EXPECT_FALSE(NetModule::s_bAddPlayerInit);
}

TEST_F(NetModuleTest, ARequestThatTheAnswerLeavesOutFailsAlone)
{
    std::vector<Value> answers;
    NetModule* batch = NetModule::create(nullptr, false);
    for (const char* name : {"a.one", "a.two"})
        batch->addRequest(Menu::create(&answers), &Menu::onAnswer, name);
    _answer = reply(R"({"result":[{"data":{"result":1}}]})");
    exchange(batch);

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["response"].toJson(), R"({"result":1})");
    EXPECT_EQ(answers[1].toJson(), R"({"request":["a.two"],"response":{"err":-1}})");
    EXPECT_FALSE(NetModule::s_bAddPlayerInit);
}

TEST_F(NetModuleTest, AnEndedSessionAnswersNobody)
{
    std::vector<Value> answers;
    NetModule* batch = NetModule::create(nullptr, false);
    batch->addRequest(Menu::create(&answers), &Menu::onAnswer, "a.one");
    _answer = reply(R"({"err_id":0,"result":[{"data":{"result":1}}]})");
    exchange(batch);

    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(engine::Director::shared().isInTransition());
    EXPECT_FALSE(NetModule::s_bAddPlayerInit);
}

TEST_F(NetModuleTest, AFailedExchangeFailsEveryRequestAndReloadsThePlayerStateNextTime)
{
    const std::pair<const char*, Answer> failures[] = {
        {"dropped",
         [](const Value&, Response& out) {
             out.set_content_provider(100, kBinary, [](size_t, size_t, httplib::DataSink& sink) {
                 sink.write("01234", 5);
                 return false;
             });
         }},
        {"garbage", [](const Value&, Response& out) { out.set_content(std::string(200, '\x9c'), kBinary); }},
        {"bad CRC",
         [](const Value&, Response& out) { out.set_content(sealed(R"({"result":[]})", true, 1), kBinary); }},
        {"error page",
         [](const Value&, Response& out) {
             out.status = 500;
             out.set_content(sealed(R"({"result":[]})"), kBinary);
         }},
        {"no result", reply(R"({"result":null,"data":[]})")},
    };
    for (const auto& [what, answer] : failures) {
        NetModule::s_bAddPlayerInit = false;
        std::vector<Value> answers;
        NetModule* batch = NetModule::create(nullptr, false);
        batch->addRequest(Menu::create(&answers), &Menu::onAnswer, "a.one", {1});
        _answer = answer;
        exchange(batch);

        ASSERT_EQ(answers.size(), 1u) << what;
        EXPECT_EQ(answers[0].toJson(), R"({"request":["a.one",1],"response":{"err":-1}})") << what;
        EXPECT_TRUE(NetModule::s_bAddPlayerInit) << what;
        EXPECT_FALSE(engine::Director::shared().isInTransition()) << what;
    }
}

TEST_F(NetModuleTest, OnlyAnAcceptedStateReplacesThePlayerState)
{
    DatModule& store = *DatModule::sharedDatModule();
    store._userDataServer = Value::parse(R"({"user":{"lv":1}})");
    for (const char* refusal : {R"({"err":3})", R"({"result":0,"data":12})", "[1,2]", "null"}) {
        NetModule::s_bAddPlayerInit = true;
        std::vector<Value> answers;
        NetModule* batch = NetModule::create(nullptr, false);
        batch->addRequest(Menu::create(&answers), &Menu::onAnswer, "city.collect");
        _answer = reply(fmt::format(R"({{"result":[{{"data":{}}},{{"data":{{"result":1}}}}]}})", refusal));
        exchange(batch);

        EXPECT_EQ(received().back().toJson(), R"([["player.getinfo"],["city.collect"]])");
        EXPECT_EQ(store._userDataServer.toJson(), R"({"user":{"lv":1}})") << refusal;
        EXPECT_TRUE(NetModule::s_bAddPlayerInit) << refusal;
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0]["request"][0].getString(), "city.collect");
    }

    NetModule* batch = NetModule::create(nullptr, false);
    batch->addRequest(nullptr, nullptr, "city.collect");
    _answer = reply(R"({"result":[{"data":{"user":{"lv":5}}},{"data":{"result":1}}]})");
    exchange(batch);
    EXPECT_EQ(store._userDataServer.toJson(), R"({"user":{"lv":5}})");
    EXPECT_FALSE(NetModule::s_bAddPlayerInit);

    NetModule::s_bAddPlayerInit = true;
    EXPECT_EQ(NetModule::create(nullptr, true)->requests().size(), 0u);
    EXPECT_FALSE(NetModule::s_bAddPlayerInit);
}

TEST_F(NetModuleTest, ABatchGoesOutOnce)
{
    NetModule* batch = NetModule::create(nullptr, false);
    batch->addRequest(nullptr, nullptr, "a.one");
    exchange(batch);
    batch = NetModule::create(nullptr, false);
    batch->send();
    batch->send();
    batch->addRequest(nullptr, nullptr, "a.late");
    engine::HttpClient::shared().waitUntilIdle();
    runFrames(1);
    EXPECT_EQ(takeWarnings().size(), 2u);
    EXPECT_EQ(received().size(), 2u);
    EXPECT_EQ(received().back().toJson(), "[]");
}

TEST_F(NetModuleTest, NamesTheErrorOfAResponse)
{
    DatModule& store = *DatModule::sharedDatModule();
    store.setPostfix("_sc");
    store._stringTable =
        Value::parse(R"({"StringList":{"String":[{"id":"sys_error12","string_sc":"兵力不足"},)"
                     R"({"id":"item_hint_061","string_sc":"网络不通"}]}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"data":12})", "兵力不足"},
        {R"({"data":0,"err":12})", "兵力不足"},
        {R"({"data":13})", "Unknown Error Code 13!"},
        {R"({"err":-1})", "网络不通"},
        {R"({"data":-5})", "default"},
        {R"({"data":0,"err":0})", "default"},
        {R"({"data":"12"})", "default"},
    };
    for (const auto& [response, text] : cases)
        EXPECT_EQ(NetModule::getErrorText(Value::parse(response), "default"), text) << response;
    EXPECT_EQ(NetModule::getErrorText(Value::parse(R"({"data":-5})"), ""), "Unknown Error Code -5!");
}

TEST(NetModuleText, EncodesEveryByteButLettersAndDigits)
{
    EXPECT_EQ(NetModule::urlencode("a /\xC3\xA9"), "a%20%2F%C3%A9");
    EXPECT_EQ(NetModule::urlencode("Az09-_.~%"), "Az09%2D%5F%2E%7E%25");
}
