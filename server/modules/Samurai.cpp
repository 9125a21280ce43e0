// The "samurai" requests: locking, equipping and taking off, advancement for a second samurai, the
// catalogue's entries that have been looked at, and the evolution of two samurai into a third.

#include "server/Handlers.h"
#include "server/modules/StoreTables.h"
#include "server/samurai/SamuraiRules.h"
#include "server/Sums.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>
#include <vector>

namespace server {
namespace {

using JsonBox::Value;
using namespace samurai;

// Holds only for exactly this many arguments, all of them texts; the requests below index their
// arguments and read them as texts without another check once this has passed.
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
    // Whatever integer is sent, the record keeps only 0 or 1: 5 is stored as 1.
    record->member("is_locked") = request.args[1].getInt64() == 0 ? 0 : 1;
    return Reply::ok();
}

/// Whose slot holds the item, or "".
std::string wearerOf(const Value& state, const std::string& itemUid)
{
    // The arm slots are the only record of who wears what, so the whole roster is searched.
    // Nothing on the item says that it is worn.
    for (const auto& [uid, record] : state["samuri"].getObject())
        for (int slot = 1; slot <= kArmSlots; ++slot)
            if (record["arm"][std::to_string(slot)].getString() == itemUid)
                return uid;
    return {};
}

// Empties a slot and takes the worn item's bonus back out of the record. The bonus has to go
// first, while the slot still names the item it is computed from. Callers make sure that the slot
// lies within 1 to kArmSlots; an empty slot or "0" just ends up empty.
void takeOff(Value& record, int slot, const Value& items, const Tables& tables)
{
    const std::string key = std::to_string(slot);
    const std::string& worn = record["arm"][key].getString();
    if (!worn.empty() && worn != "0")
        apply(record, bonusOf(items[worn], tables.item(items[worn]["iid"].getString())), -1);
    // Kept as an empty text: the game merges the record over its own, which still names the old item.
    record.member("arm").member(key) = "";
}

// The arguments are the samurai, the slot and the item, in that order. Every refusal comes before
// the first change, so a refused request leaves the samurai's slots and bonuses as they were.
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
    // A subtype that is empty or no number gives 0 here, which the lower bound below turns away.
    // The slot comes from the item's row; the player's own slot text has to match that subtype
    // exactly.
    const int slot = std::atoi(subtype.c_str());
    if ((type != "1" && type != "20") || slot < 1 || slot > kArmSlots || subtype != request.args[1].getString())
        return Reply::refuse(ErrorCode::NotEquipment);
    // An item already on this samurai is answered as done without going further, as a second pass
    // would take its bonus off and add it again for nothing. On another samurai it is refused, so
    // one item never counts for two.
    if (const std::string wearer = wearerOf(request.state, itemUid); !wearer.empty())
        return wearer == uid ? Reply::ok() : Reply::refuse(ErrorCode::ItemWorn);
    takeOff(*record, slot, items, tables);
    record->member("arm").member(std::to_string(slot)) = itemUid;
    // The counterpart of the -1 in takeOff, which computes the bonus anew from the item and its
    // row. The two cancel out only while both still give the same bonus.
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
    // The number has to turn back into the very text that was sent: "1x" and "01" both parse as 1
    // but are refused here.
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
    // The material must be another samurai of the same template, free, and promoted no further
    // than the target: a target at promotion 2 takes a material at 0, 1 or 2, but not at 3.
    if (materialUid == uid || material["sid"].getString() != (*record)["sid"].getString() ||
        !isFree(request.state, materialUid, true) ||
        material["promotion"].getInt64() > (*record)["promotion"].getInt64())
        return Reply::refuse(ErrorCode::MaterialRefused);
    promote(*record, tables);
    // The reference named material points into this entry, so it must not be read after the erase.
    request.state.member("samuri").erase(materialUid);
    return Reply::ok();
}

/// The catalogue's entry has been looked at: it is no longer new.
Reply collectShow(Request& request)
{
    if (!textArgs(request, 1))
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& key = request.args[0].getString();
    // Checked first because member() would otherwise create an entry for a samurai the player has
    // never met.
    if (!request.state["samurai_collect"][key].isObject())
        return Reply::refuse(ErrorCode::SamuraiMissing);
    request.state.member("samurai_collect").member(key).member("is_show") = 0;
    return Reply::ok();
}

// Evolution. Its refusals have texts of their own, "sys_error" + code.
constexpr int kRecipeUnknown = 5101;
constexpr int kRecipeClosed = 5102;
constexpr int kIngredientsMissing = 5103;
constexpr int kPriceShort = 5104;
constexpr long kUtc8 = 8 * 3600;

/// The moment that a UTC+8 wall-clock text names, as the recipes give their windows.
std::optional<std::int64_t> utc8Moment(const std::string& text)
{
    // The text is read as if it were UTC and then moved back eight hours: "1970-01-02 00:00:00"
    // gives 86400 - 28800 = 57600. Text that does not fit the format gives no moment, which evolve
    // answers as a closed recipe.
    std::tm wall{};
    std::istringstream input(text);
    input >> std::get_time(&wall, "%Y-%m-%d %H:%M:%S");
    if (input.fail())
        return std::nullopt;
    return std::int64_t(timegm(&wall)) - kUtc8;
}

/// The level that an ingredient's text asks for ("Lv.10以上" asks for 10); 1 when it names none.
std::int64_t levelAsked(const std::string& text)
{
    // Only the first run of digits counts, and a level below 1 is raised to 1, so "Lv.0" asks for
    // 1.
    const std::size_t digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? 1 : std::max(1L, std::strtol(text.c_str() + digit, nullptr, 10));
}

/// The player's member that pays a recipe of this cost type, or null.
const char* currencyOf(const std::string& costType)
{
    static constexpr std::array<std::pair<const char*, const char*>, 4> kCurrencies = {
        {{"1", "coin"}, {"2", "kizuna"}, {"3", "gold"}, {"4", "sore"}}};
    for (const auto& [type, field] : kCurrencies)
        if (costType == type)
            return field;
    return nullptr;
}

/// The free samurai of the template and level that an evolution would take, the lowest level first.
std::optional<std::string> ingredient(const Value& state, const std::string& templateId, std::int64_t level,
                                      const std::vector<std::string>& taken)
{
    // Levels are compared strictly, so among equals the first in the roster's order stays: asked
    // for 10 with levels 30, 12 and 12, it picks the first 12. Those in taken are passed over, so
    // a recipe that names one template twice needs two samurai.
    std::optional<std::string> best;
    for (const auto& [uid, record] : state["samuri"].getObject()) {
        if (record["sid"].getString() != templateId || record["lv"].getInt64() < level || !isFree(state, uid) ||
            std::ranges::find(taken, uid) != taken.end())
            continue;
        if (!best || record["lv"].getInt64() < state["samuri"][*best]["lv"].getInt64())
            best = uid;
    }
    return best;
}

/// Two free samurai of the recipe's kinds and levels become one of its result, for its price.
Reply evolve(Request& request, const TableReader& read)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    // The pointers recipe and result refer into the two tables read here, which therefore have to
    // stay alive until the new record is built.
    const Value combos = read("json/scombo.json");
    const Value* recipe = nullptr;
    for (const Value& row : combos["combo"]["base"].getArray())
        if (row["id"].getString() == request.args[0].getString())
            recipe = &row;
    const Value samurai = read("json/samuri_base.json");
    const Value* result = nullptr;
    // Without a recipe no row can match, so result stays null and one check below covers both.
    for (const Value& row : samurai["base"]["base"].getArray())
        if (recipe && row["ID"].getString() == (*recipe)["resultunit1"].getString())
            result = &row;
    if (!recipe || !result)
        return refuseWith(kRecipeUnknown);
    const std::optional<std::int64_t> begin = utc8Moment((*recipe)["begin"].getString());
    const std::optional<std::int64_t> end = utc8Moment((*recipe)["end"].getString());
    // Both ends of the window still count as open.
    if (!begin || !end || request.now < *begin || request.now > *end)
        return refuseWith(kRecipeClosed);

    Value& state = request.state;
    std::vector<std::string> taken;
    for (const char* part : {"1", "2"}) {
        const std::optional<std::string> uid = ingredient(state, (*recipe)[std::string("texture") + part].getString(),
                                                          levelAsked((*recipe)[std::string("level") + part].getString()), taken);
        if (!uid)
            return refuseWith(kIngredientsMissing);
        taken.push_back(*uid);
    }
    const char* currency = currencyOf((*recipe)["costtype"].getString());
    // A negative cost becomes 0, so that paying can never add to the player's currency.
    const std::int64_t price = std::max(0, intOf((*recipe)["cost"]));
    Value& user = state.member("user");
    if (!currency || user[currency].getInt64() < price)
        return refuseWith(kPriceShort);
    // The last refusal lies behind: price, ingredients and result change together from here on.
    user.member(currency) = difference(user[currency].getInt64(), price);

    Value& roster = state.member("samuri");
    for (const std::string& uid : taken)
        roster.erase(uid);
    // The count is taken after the ingredients have gone: a roster of 12 is down to 10, so 11 is
    // passed on.
    roster.member(freshRecordKey(roster, "1a", roster.size() + 1)) = newSamuriRecord(*result);
    // A samurai met for the first time joins the collection, as a drawn one does.
    const std::string& sid = (*result)["ID"].getString();
    Value& collection = state.member("samurai_collect");
    // A new entry starts at 0 because the line after adds one for first and repeated samurai
    // alike; is_show stays 1 until collectShow clears it.
    if (!collection[sid].isObject())
        collection.member(sid) = Value(JsonBox::Object{{"sid", sid}, {"is_show", 1}, {"num", 0}});
    collection.member(sid).member("num") = sum(collection[sid]["num"].getInt64(), 1);
    return Reply::ok();
}

} // namespace

// Each handler that needs tables keeps its own copy of the reader and builds Tables anew for every
// request. The reader is moved away only at the end, after those copies are made; useSamuraiItem
// handles no item until that last call has set it.
void addSamuraiModule(Handlers& handlers, TableReader read)
{
    handlers.add("samurai.samurai_locked", lock);
    handlers.add("samurai.samurai_collect_show", collectShow);
    handlers.add("samurai.samurai_equip", [read](Request& request) { return equip(request, Tables(read)); });
    handlers.add("samurai.samurai_unload", [read](Request& request) { return unload(request, Tables(read)); });
    handlers.add("samurai.advance", [read](Request& request) { return advance(request, Tables(read)); });
    handlers.add("samurai.samurai_evolution", [read](Request& request) { return evolve(request, read); });
    setSamuraiItemTables(std::move(read));
}

} // namespace server
