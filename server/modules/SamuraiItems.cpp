// The items that act on one samurai, used from the bag through "backpack.use_item": the promotion card and
// the troop scrolls.

#include "server/Handlers.h"
#include "server/modules/StoreTables.h"
#include "server/samurai/SamuraiRules.h"

#include <algorithm>
#include <array>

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

bool isTroopScroll(const Value& row)
{
    return row["type"].getString() == "2";
}

// Refusals of the troop scrolls, whose texts are "sys_error" + code.
constexpr int kTroopOutOfReach = 5105;
constexpr int kScrollOfNoTroop = 5106;
constexpr int kTroopAlready = 5107;
/// The first troop of each line, open to every samurai.
constexpr const char* kRootTroops[] = {"1001", "2001", "3001", "4001"};

const Value& rowOf(const Value& table, const std::string& id)
{
    for (const Value& row : table["base"]["base"].getArray())
        if (row["ID"].getString() == id || row["id"].getString() == id)
            return row;
    return Value::null();
}

/// Takes one from the stack; the game drops its copy of the stack, so what remains goes out whole.
void takeOne(Value& items, const std::string& stackKey)
{
    Value& stack = items.member(stackKey);
    const std::int64_t left = stack["num"].getInt64() - 1;
    if (left > 0)
        stack.member("num") = left;
    else
        items.erase(stackKey);
}

/// A scroll turns the samurai's troop into the one whose tree row names it, if that troop lies within
/// reach of the samurai's: a root, or one that its row leads to.
Reply useTroopScroll(Request& request, const std::string& stackKey, const Value& scroll)
{
    Value* record = owned(request.state, request.args[1]["samurai_uuid"].getString());
    if (!record)
        return Reply::refuse(ErrorCode::SamuraiMissing);
    const Value tree = tableReader()("json/stree.json");
    std::string target;
    for (const Value& row : tree["base"]["base"].getArray())
        if (row["titem"].getString() == scroll["id"].getString())
            target = row["ID"].getString();
    const Value soldiers = tableReader()("json/soldier_base.json");
    if (target.empty() || !rowOf(soldiers, target).isObject())
        return refuseWith(kScrollOfNoTroop);
    const std::string current = (*record)["tid"].getString();
    if (target == current)
        return refuseWith(kTroopAlready);
    const Value& currentRow = rowOf(tree, current);
    const bool reachable = std::ranges::count(kRootTroops, target) > 0 ||
                           std::ranges::any_of(std::array{"nextid1", "nextid2", "nextid3", "nextid4"},
                                               [&](const char* field) { return currentRow[field].getString() == target; });
    if (!reachable)
        return refuseWith(kTroopOutOfReach);
    // The troop's own attack and defence stand in the samurai's, so they change with it.
    const Value& before = rowOf(soldiers, current);
    const Value& after = rowOf(soldiers, target);
    record->member("atk") = (*record)["atk"].getInt64() + intOf(after["BAtk"]) - intOf(before["BAtk"]);
    record->member("def") = (*record)["def"].getInt64() + intOf(after["BDef"]) - intOf(before["BDef"]);
    record->member("tid") = target;
    takeOne(request.state.member("item"), stackKey);
    return Reply::ok();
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
    if (!isPromotionCard(row) && !isTroopScroll(row))
        return std::nullopt;
    if (request.args.size() != 2 || !request.args[1]["samurai_uuid"].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    if (isTroopScroll(row))
        return useTroopScroll(request, stackKey, row);
    Value* record = owned(request.state, request.args[1]["samurai_uuid"].getString());
    if (!record)
        return Reply::refuse(ErrorCode::SamuraiMissing);
    if (rarity(tables.templateOf(*record)) < kAdvanceRarity)
        return Reply::refuse(ErrorCode::RarityTooLow);
    if ((*record)["promotion"].getInt64() >= kMaxPromotion)
        return Reply::refuse(ErrorCode::PromotionCapped);
    promote(*record, tables);
    takeOne(items, stackKey);
    return Reply::ok();
}

} // namespace server
