#include "server/PracticeServer.h"

#include <fmt/core.h>

namespace server {
namespace {

std::string refusal(ErrorCode code)
{
    return JsonBox::Value(JsonBox::Object{{"result", 0}, {"data", int(code)}}).toJson();
}

} // namespace

/// The game-server login: the token of a server list entry, and the player data of the login reply that
/// offered it, open a session with that player.
std::string PracticeServer::gameLogin(const std::string& selectToken, const std::string& playerData)
{
    if (const int code = _gameLoginRefusal.exchange(0)) {
        _config.log(fmt::format("refused a game-server login with {}, as arranged", code));
        return JsonBox::Value(JsonBox::Object{{"result", 0}, {"data", code}}).toJson();
    }
    const std::string uid = JsonBox::Value::parse(playerData)["uid"].getString();
    // The token was given to one player by the login server; player data of anyone else is refused.
    const std::optional<std::string> owner = redeemSelectToken(selectToken);
    if (uid.empty() || owner != uid) {
        _config.log(fmt::format("refused a game-server login: {}", errorText(ErrorCode::LoginRefused)));
        return refusal(ErrorCode::LoginRefused);
    }

    addPlayer(uid);
    const std::string sid = openSession(uid);
    const std::int64_t now = _config.clock();
    const std::string base = url();
    const JsonBox::Value reply = JsonBox::Object{
        {"result", 1},
        {"data",
         JsonBox::Object{
             {"gmt", now},
             {"sid", sid},
             {"resouces",
              JsonBox::Object{{"file", base + "hot_update_file.json"}, {"url", base + "download/"}}},
         }},
    };
    return reply.toJson();
}

} // namespace server
