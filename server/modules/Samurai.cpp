// The "samurai" requests: locking, equipping and taking off, advancement for a second samurai, and the
// catalogue's entries that have been looked at.

#include "server/Handlers.h"
#include "server/samurai/SamuraiRules.h"

namespace server {
namespace {

using JsonBox::Value;
using namespace samurai;

bool textArgs(const Request& request, std::size_t count)
{
    if (request.args.size() != count)
        return false;
    for (const Value& arg : request.args)
        if (!arg.isString())
            return false;
    return true;
}

Reply lock(Request& request)
{
    if (request.args.size() != 2 || !request.args[0].isString() || !request.args[1].isInteger())
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value* record = owned(request.state, request.args[0].getString());
    if (!record)
        return Reply::refuse(ErrorCode::SamuraiMissing);
    record->member("is_locked") = request.args[1].getInt64() == 0 ? 0 : 1;
    return Reply::ok();
}

/// Whose slot holds the item, or "".
std::string wearerOf(const Value& state, const std::string& itemUid)
{
    for (const auto& [uid, record] : state["samuri"].getObject())
        for (int slot = 1; slot <= kArmSlots; ++slot)
            if (record["arm"][std::to_string(slot)].getString() == itemUid)
                return uid;
    return {};
}

void takeOff(Value& record, int slot, const Value& items, const Tables& tables)
{
    const std::string key = std::to_string(slot);
    const std::string& worn = record["arm"][key].getString();
    if (!worn.empty() && worn != "0")
        apply(record, bonusOf(items[worn], tables.item(items[worn]["iid"].getString())), -1);
    // Kept as an empty text: the game merges the record over its own, which still names the old item.
    record.member("arm").member(key) = "";
}

Reply equip(Request& request, const Tables& tables)
{
    if (!textArgs(request, 3))
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& uid = request.args[0].getString();
    const std::string& itemUid = request.args[2].getString();
    Value* record = owned(request.state, uid);
    if (!record)
        return Reply::refuse(ErrorCode::SamuraiMissing);
    const Value& items = request.state["item"];
    if (!items[itemUid].isObject())
        return Reply::refuse(ErrorCode::ItemMissing);
    const Value& row = tables.item(items[itemUid]["iid"].getString());
    const std::string& type = row["type"].getString();
    const std::string& subtype = row["equip"]["subtype"].getString();
    const int slot = std::atoi(subtype.c_str());
    if ((type != "1" && type != "20") || slot < 1 || slot > kArmSlots || subtype != request.args[1].getString())
        return Reply::refuse(ErrorCode::NotEquipment);
    if (const std::string wearer = wearerOf(request.state, itemUid); !wearer.empty())
        return wearer == uid ? Reply::ok() : Reply::refuse(ErrorCode::ItemWorn);
    takeOff(*record, slot, items, tables);
    record->member("arm").member(std::to_string(slot)) = itemUid;
    apply(*record, bonusOf(items[itemUid], row), +1);
    return Reply::ok();
}

Reply unload(Request& request, const Tables& tables)
{
    if (!textArgs(request, 2))
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value* record = owned(request.state, request.args[0].getString());
    if (!record)
        return Reply::refuse(ErrorCode::SamuraiMissing);
    const int slot = std::atoi(request.args[1].getString().c_str());
    if (slot < 1 || slot > kArmSlots || std::to_string(slot) != request.args[1].getString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& worn = (*record)["arm"][std::to_string(slot)].getString();
    if (worn.empty() || worn == "0")
        return Reply::refuse(ErrorCode::SlotEmpty);
    takeOff(*record, slot, request.state["item"], tables);
    return Reply::ok();
}

Reply advance(Request& request, const Tables& tables)
{
    if (!textArgs(request, 2))
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& uid = request.args[0].getString();
    const std::string& materialUid = request.args[1].getString();
    Value* record = owned(request.state, uid);
    const Value& material = request.state["samuri"][materialUid];
    if (!record || !material.isObject())
        return Reply::refuse(ErrorCode::SamuraiMissing);
    if (rarity(tables.templateOf(*record)) < kAdvanceRarity)
        return Reply::refuse(ErrorCode::RarityTooLow);
    if ((*record)["promotion"].getInt64() >= kMaxPromotion)
        return Reply::refuse(ErrorCode::PromotionCapped);
    if (materialUid == uid || material["sid"].getString() != (*record)["sid"].getString() ||
        !isFree(request.state, materialUid, true) ||
        material["promotion"].getInt64() > (*record)["promotion"].getInt64())
        return Reply::refuse(ErrorCode::MaterialRefused);
    promote(*record, tables);
    request.state.member("samuri").erase(materialUid);
    return Reply::ok();
}

/// The catalogue's entry has been looked at: it is no longer new.
Reply collectShow(Request& request)
{
    if (!textArgs(request, 1))
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& key = request.args[0].getString();
    if (!request.state["samurai_collect"][key].isObject())
        return Reply::refuse(ErrorCode::SamuraiMissing);
    request.state.member("samurai_collect").member(key).member("is_show") = 0;
    return Reply::ok();
}

} // namespace

void addSamuraiModule(Handlers& handlers, TableReader read)
{
    handlers.add("samurai.samurai_locked", lock);
    handlers.add("samurai.samurai_collect_show", collectShow);
    handlers.add("samurai.samurai_equip", [read](Request& request) { return equip(request, Tables(read)); });
    handlers.add("samurai.samurai_unload", [read](Request& request) { return unload(request, Tables(read)); });
    handlers.add("samurai.advance", [read](Request& request) { return advance(request, Tables(read)); });
    setSamuraiItemTables(std::move(read));
}

} // namespace server
