/*
 * Runs a small HTTP game server inside the test process, so the network code can be tested over a
 * real socket. A request is deciphered, its header and signature are checked, its batch is
 * recorded, and the current Answer writes the reply, normally through sealed. The constructor
 * points the shared settings and data store at the server. Requests are served on other threads,
 * so what they share with the test is guarded by one mutex; faults found there are reported when
 * the server is destroyed.
 */
#pragma once

#include "Engine/Services/JavaBridge.h"
#include "Engine/Services/Settings.h"
#include "Modules/DatModule.h"
#include "Modules/MD5.h"
#include "Modules/NetModule.h"
#include "Modules/RVCryptor.h"
#include "desktop/java/Cipher.h"
#include "Json/Value.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

using httplib::Request;
using httplib::Response;
using JsonBox::Value;

// AES-128 needs exactly 16 bytes here.
inline const std::string kKey = "0123456789abcdef";
inline const std::string kSalt = "nine-salt";
inline const std::string kServerIv(16, '\x5a');
inline constexpr const char* kBinary = "application/octet-stream";

/// The server's own AES-128-CBC with PKCS#7 padding; empty when the bytes do not decipher.
inline std::string aes(bool encipher, const std::string& data, const std::string& iv)
{
    const auto bytes = [](const std::string& text) {
        return reinterpret_cast<const unsigned char*>(text.data());
    };
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // Padding adds 1 to 16 bytes: 37 bytes become 48, and 32 also become 48. One spare block is
    // therefore enough.
    std::string out(data.size() + 16, '\0');
    int written = 0;
    int last = 0;
    // The steps run in order and stop at the first failure. Final writes behind what Update wrote,
    // and when deciphering it fails on wrong padding.
    const bool ok =
        EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, bytes(kKey), bytes(iv), encipher) == 1 &&
        EVP_CipherUpdate(context, reinterpret_cast<unsigned char*>(out.data()), &written, bytes(data),
                         static_cast<int>(data.size())) == 1 &&
        EVP_CipherFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()) + written, &last) == 1;
    EVP_CIPHER_CTX_free(context);
    return ok ? out.substr(0, written + last) : "";
}

inline std::string md5Hex(const std::string& text)
{
    tavrosk::MD5_CTX context;
    context.MD5Update(reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<unsigned int>(text.size()));
    unsigned char digest[16];
    context.MD5Final(digest);
    std::string hex;
    // Two digits per byte keep leading zeros, so the text is always 32 characters long.
    for (const unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

inline std::uint32_t crcOf(const std::string& bytes)
{
    // zlib returns a type that may be wider than 32 bits; the header holds the 32-bit value in
    // decimal.
    return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

inline std::string gzipped(const std::string& text)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // The output has room for the worst case, so one call with Z_FINISH completes the stream and
    // no loop is needed. total_out then gives the real length.
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

/// A wire message as the game server writes it: IV, then the enciphered header and payload.
inline std::string sealed(const std::string& payload, bool compressed = false, std::uint32_t crcShift = 0)
{
    const std::string body = compressed ? gzipped(payload) : payload;
    // The size is that of the body as sent, compressed or not, while the checksum is of the
    // payload before compression. A crcShift other than 0 makes the checksum wrong on purpose. For
    // "{}" uncompressed the header starts "ok,0,2,".
    std::string header =
        fmt::format("ok,{},{},{}", compressed ? 1 : 0, body.size(), crcOf(payload) + crcShift);
    // The reader cuts the header off by length, so it is padded with blanks to 32.
    header.resize(32, ' ');
    return kServerIv + aes(true, header + body, kServerIv);
}

using Answer = std::function<void(const Value& requests, Response& out)>;

inline Answer reply(const std::string& answer, bool compressed = false)
{
    // Captures by copy, because the handler runs long after reply has returned.
    return [=](const Value&, Response& out) { out.set_content(sealed(answer, compressed), kBinary); };
}

/// Answers every request with {"result": 1, "name": its name}.
inline void echo(const Value& requests, Response& out)
{
    Value results = JsonBox::Array{};
    // A request is an array with its name first. Results keep the order of the requests, one for
    // one.
    for (const Value& request : requests.getArray())
        results.append(JsonBox::Object{{"data", JsonBox::Object{{"result", 1}, {"name", request[0]}}}});
    out.set_content(sealed(Value(JsonBox::Object{{"result", results}}).toJson()), kBinary);
}

/// A game server on the loopback interface that deciphers, checks the signature and answers. While it
/// lives, the data store and the settings point the game's requests at it.
class GameServer {
public:
    GameServer()
    {
        engine::JavaBridge::shared().setHost(std::make_unique<DesktopCipher>());
        engine::Settings::shared().setTransient(RVCryptor::kKeySetting, kKey);
        engine::Settings::shared().setTransient(NetModule::kSaltSetting, kSalt);
        NetModule::s_bAddPlayerInit = false;

        _server.Post(R"(/s1/gateway\.php)", [this](const Request& in, Response& out) { serve(in, out); });
        // Binding comes before the thread starts, so the port is known by the time baseUrl needs
        // it below.
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::thread([this] { _server.listen_after_bind(); });
        // Waits until the loop runs, so a test cannot send too early and the destructor has a
        // running server to stop.
        while (!_server.is_running())
            std::this_thread::yield();

        DatModule& store = *DatModule::sharedDatModule();
        store._selectedServer = JsonBox::Object{{"game_base_url", baseUrl("/s1")}};
        store._loginData = Value::parse(R"({"data":{"player_data":{"uid":10086}}})");
        store._gameServerSession = Value::parse(R"({"data":{"sid":"session-7"}})");
        store._hotVersion = 3;
    }
    // The handler and the thread hold this, so the object must stay where it is.
    GameServer(const GameServer&) = delete;

    ~GameServer()
    {
        // The thread must be joined before the members it uses go away, and destroying a joinable
        // thread would end the program. After the join the list of faults is final.
        _server.stop();
        _listener.join();
        NetModule::s_bAddPlayerInit = false;
        EXPECT_EQ(faults(), std::vector<std::string>{});
    }

    std::string baseUrl(const char* path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

    /// The requests of each batch that arrived, in order.
    std::vector<Value> received()
    {
        // Returns a copy, so the caller can read it while further batches arrive.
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
    /// How the next batches are answered.
    void answerWith(Answer answer)
    {
        // Waits for a batch in progress, so the answer is never exchanged in the middle of one.
        const std::lock_guard lock(_mutex);
        _answer = std::move(answer);
    }

private:
    /// The desktop's cipher, on a device whose application is version 2.4.1.
    class DesktopCipher : public engine::JavaHost {
        std::optional<engine::JavaValue> call(engine::JavaObject, const engine::JavaMethod& method,
                                              const engine::JavaArguments& arguments) override
        {
            // Only the version is answered here; other methods go to the desktop's cipher code.
            if (method.name == "getAppVersion")
                return engine::JavaValue{std::string("2.4.1")};
            return desktop::answerCipher(method, arguments);
        }
        engine::JavaObject createObject(const std::string&) override { return engine::JavaObject::None; }
        void releaseObject(engine::JavaObject) override {}
    };

    void serve(const Request& in, Response& out)
    {
        // The first 16 bytes are the IV. The minimum keeps substr from throwing on a shorter body.
        const std::string frame =
            aes(false, in.body.substr(std::min<std::size_t>(16, in.body.size())), in.body.substr(0, 16));
        const std::string payload = frame.size() >= 32 ? frame.substr(32) : "";
        const Value envelope = Value::parse(payload);
        // "data" is JSON held as text, so it is parsed a second time. The requests are its second
        // element.
        const Value batch = Value::parse(envelope["data"].getString());
        // Held until the answer is written, so an Answer must not call received, faults,
        // lastEnvelope or answerWith: the mutex is not recursive and would lock up.
        const std::lock_guard lock(_mutex);
        // The whole header is rebuilt and compared, which also requires the flag 0, an
        // uncompressed request. A fault is only noted; the batch is still recorded and answered.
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
    Answer _answer = echo;
};

} // namespace loopback
