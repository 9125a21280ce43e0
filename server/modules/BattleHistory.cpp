#include "server/Handlers.h"
#include "server/world/Veteran.h"

#include <charconv>
#include <cstdint>
#include <string>

using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

/// A replay id as the inbox writes it: decimal digits, above 0.
std::int64_t replayIdOf(const Value& text)
{
    std::int64_t id = 0;
    if (!text.isString())
        return 0;
    const std::string& digits = text.getString();
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return error == std::errc() && end == digits.data() + digits.size() && id > 0 ? id : 0;
}

/// Only a fight that one of the player's own messages links to is shown to the player.
bool messageLinks(const Value& state, const std::string& sender, std::int64_t replay)
{
    for (const Value& message : state["messages"].getArray()) {
        const Value& content = message["content"];
        if (content["sender"].getString() == sender && content["replay_id"].getInt64() == replay)
            return true;
    }
    return false;
}

/// The stored fight of a message's replay link, as the battle scene plays it.
Reply battleHistory(Request& request)
{
    if (request.args.size() < 2 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& sender = request.args[0].getString();
    const std::int64_t replay = replayIdOf(request.args[1]);
    if (replay == 0 || !messageLinks(request.state, sender, replay))
        return Reply::refuse(ErrorCode::ReplayUnknown);
    Value record = world::replayRecord(sender, replay);
    if (record.isNull())
        return Reply::refuse(ErrorCode::ReplayUnknown);
    return Reply::ok({{"data", std::move(record)}});
}

} // namespace

void addBattleHistoryModule(Handlers& handlers)
{
    handlers.add("arena.get_battle_history", battleHistory);
}

} // namespace server
