// "backpack.use_expcard": experience cards from the bag fed to one samurai. Each stack named gives one
// card's "exchange" in experience, as the menu previews it, and keeps the rest of the stack.

#include "server/Handlers.h"
#include "server/Sums.h"
#include "server/samurai/SamuraiRules.h"

#include <cstdlib>
#include <set>

namespace server {
namespace {

using JsonBox::Value;
using namespace samurai;

constexpr const char* kExpCardType = "7";

Reply useExpCards(Request& request, const Tables& tables)
{
    if (request.args.size() != 2 || !request.args[0].isObject() || request.args[0].size() == 0 ||
        !request.args[1].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value& state = request.state;
    Value* record = owned(state, request.args[1].getString());
    if (!record)
        return Reply::refuse(ErrorCode::SamuraiMissing);
    std::set<std::string> stacks;
    std::int64_t gain = 0;
    for (const auto& [position, key] : request.args[0].getObject()) {
        if (!key.isString())
            return Reply::refuse(ErrorCode::MalformedRequest);
        const Value& item = state["item"][key.getString()];
        if (!item.isObject())
            return Reply::refuse(ErrorCode::ItemMissing);
        const Value& row = tables.item(item["iid"].getString());
        if (row["type"].getString() != kExpCardType || !stacks.insert(key.getString()).second)
            return Reply::refuse(ErrorCode::NotExpCard);
        gain = sum(gain, std::int64_t(std::atoll(row["exchange"].getString().c_str())));
    }
    gainExperience(*record, gain, tables);
    // The game drops nothing itself: a stack used up goes as null, the rest of one comes back whole.
    for (const std::string& key : stacks) {
        Value& stack = state.member("item").member(key);
        const std::int64_t left = stack["num"].getInt64() - 1;
        if (left > 0)
            stack.member("num") = left;
        else
            state.member("item").erase(key);
    }
    return Reply::ok();
}

} // namespace

void addExpCardModule(Handlers& handlers, TableReader read)
{
    handlers.add("backpack.use_expcard", [read](Request& request) { return useExpCards(request, Tables(read)); });
}

} // namespace server
