#include "server/Handlers.h"

#include <cstdint>

using JsonBox::Value;

namespace server {
namespace {

/// The inbox has been opened: every message up to the newest that the game holds is read. The practice
/// world sends no message after the login, so none is new to the game.
Reply markAsRead(Request& request)
{
    if (request.args.empty() || !request.args[0].isInteger())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::int64_t newest = request.args[0].getInt64();
    Value& state = request.state;
    if (!state["messages"].isArray())
        return Reply::ok();
    Value& messages = state.member("messages");
    for (std::size_t index = 0; index < messages.size(); ++index) {
        const Value& message = messages[index];
        if (message.isObject() && message["status"].getInt() == 0 && message["create_time"].getInt64() <= newest)
            messages.element(index).member("status") = 1;
    }
    return Reply::ok();
}

} // namespace

void addMessageModule(Handlers& handlers)
{
    handlers.add("message.mark_as_read", markAsRead);
}

} // namespace server
