#pragma once

#include "server/PracticeServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <optional>

/// A practice server on a file of its own, and a client that signs and seals as the game does.
class ServerTest : public testing::Test {
protected:
    static constexpr const char* kUid = "10001";

    ServerTest();
    ~ServerTest() override;

    /// Stops the server and starts another on the same file.
    void restart();
    void useServerAt(std::string url);
    server::PracticeServer::Config config() const;

    /// The envelope of a batch as the game seals it, with this session, salt and key.
    std::string seal(const JsonBox::Value& requests, const std::string& sid, const std::string& salt,
                     const std::string& key, const std::string& uid = kUid) const;
    httplib::Result post(const std::string& body) const;
    /// The opened answer to a batch; null when there is none to open.
    JsonBox::Value ask(const JsonBox::Value& requests) const;
    /// The answer's 32-byte header, deciphered by hand.
    std::string answerHeader(const std::string& body) const;

    std::filesystem::path _folder;
    server::Keys _keys{"0123456789abcdef", "saltsalt9"};
    std::int64_t _now = 1744000000;
    mutable std::int64_t _batchesSealed = 0;
    std::unique_ptr<server::PracticeServer> _server;
    std::string _sid;
    /// Where `post` and `ask` go, without the last slash.
    std::string _base;
};

JsonBox::Value json(const char* text);
