// The items that act on one samurai, used from the bag through "backpack.use_item": the promotion card.

#include "server/Handlers.h"
#include "server/samurai/SamuraiRules.h"

namespace server {
namespace {

using JsonBox::Value;
using namespace samurai;

TableReader& tableReader()
{
    static TableReader read;
    return read;
}

bool isPromotionCard(const Value& row)
{
    return row["type"].getString() == "8" && row["equip"]["subtype"].getString() == "14";
}

} // namespace

void setSamuraiItemTables(TableReader read)
{
    tableReader() = std::move(read);
}

std::optional<Reply> useSamuraiItem(Request& request, const std::string& stackKey)
{
    if (!tableReader())
        return std::nullopt;
    const Tables tables(tableReader());
    Value& items = request.state.member("item");
    const Value& row = tables.item(items[stackKey]["iid"].getString());
    if (!isPromotionCard(row))
        return std::nullopt;
    if (request.args.size() != 2 || !request.args[1]["samurai_uuid"].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value* record = owned(request.state, request.args[1]["samurai_uuid"].getString());
    if (!record)
        return Reply::refuse(ErrorCode::SamuraiMissing);
    if (rarity(tables.templateOf(*record)) < kAdvanceRarity)
        return Reply::refuse(ErrorCode::RarityTooLow);
    if ((*record)["promotion"].getInt64() >= kMaxPromotion)
        return Reply::refuse(ErrorCode::PromotionCapped);
    promote(*record, tables);
    // The game drops its copy of the stack, so what remains goes out whole.
    Value& stack = items.member(stackKey);
    const std::int64_t left = stack["num"].getInt64() - 1;
    if (left > 0)
        stack.member("num") = left;
    else
        items.erase(stackKey);
    return Reply::ok();
}

} // namespace server
