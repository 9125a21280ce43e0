// The rewards that wait outside the bag until the player takes them.

#include "server/Handlers.h"
#include "server/modules/StoreTables.h"

namespace server {
namespace {

using JsonBox::Value;

constexpr int kBagFull = 1111;

/// Moves the named entries into the bag, each onto its stack or into a slot of its own; refused as a
/// whole when the bag has no room for the new stacks.
Reply take(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isObject() || request.args[0].size() == 0)
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value& state = request.state;
    Value& waiting = state.member("tmp_backpack");
    Value& items = state.member("item");
    int stacks = int(items.size());
    for (const auto& [index, uuid] : request.args[0].getObject()) {
        if (!uuid.isString() || !waiting.contains(uuid.getString()))
            return Reply::refuse(ErrorCode::ItemMissing);
        const Value entry = waiting[uuid.getString()];
        bool stacked = false;
        for (const auto& [key, stack] : items.getObject())
            stacked = stacked || stack["iid"].getString() == entry["iid"].getString();
        if (!stacked && ++stacks > state["user"]["bag"].getInt())
            return refuseWith(kBagFull);
        addItem(items, entry["iid"].getString(), entry["num"].getInt());
        waiting.erase(uuid.getString());
    }
    return Reply::ok();
}

} // namespace

void addTmpBackpackModule(Handlers& handlers)
{
    handlers.add("tmpbackpack.get", take);
}

} // namespace server
