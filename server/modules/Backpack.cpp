#include "server/Handlers.h"
#include "server/Sums.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace server {
namespace {

using JsonBox::Value;

struct SpeedUp {
    std::string_view itemId;
    /// Taken off the upgrade; 0 finishes it.
    std::int64_t seconds;
};

/// The truce seal, which skips the rest of a battle.
constexpr const char* kBattleSkip = "302001";

constexpr std::array<SpeedUp, 3> kSpeedUps = {{{"301001", 7200}, {"301002", 18000}, {"301003", 0}}};

const SpeedUp* speedUpOf(const std::string& itemId)
{
    const auto found = std::ranges::find(kSpeedUps, itemId, &SpeedUp::itemId);
    return found == kSpeedUps.end() ? nullptr : &*found;
}

/// The member of "city" that a building menu's key names, as the game maps it.
std::string cityKeyOf(const std::string& key, const Value& city)
{
    if (key == "templechurch")
        return city["temple"]["lv"].getInt() == -1 ? "church" : "temple";
    return key == "samuraibase" ? "samuri" : key;
}

/// Takes one item off the stack; the game drops its copy of the stack, so what remains is sent whole.
void takeOne(Value& items, const std::string& stackKey)
{
    Value& stack = items.member(stackKey);
    const int left = difference(stack["num"].getInt(), 1);
    if (left > 0)
        stack.member("num") = left;
    else
        items.erase(stackKey);
}

/// A speed-up ticket on a building whose upgrade is running, with the building's name; or, alone, a
/// truce seal that ends the battle being watched, whose outcome the server has already fought out.
Reply useItem(Request& request)
{
    const bool alone = request.args.size() == 1;
    if ((!alone && request.args.size() != 2) || !request.args[0].isString() ||
        (!alone && !request.args[1].isObject()))
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& stackKey = request.args[0].getString();
    Value& items = request.state.member("item");
    if (!items.contains(stackKey) || items[stackKey]["num"].getInt() < 1)
        return Reply::refuse(ErrorCode::ItemMissing);
    if (std::optional<Reply> used = useSamuraiItem(request, stackKey))
        return *used;
    const std::string& itemId = items[stackKey]["iid"].getString();
    if (alone) {
        if (itemId != kBattleSkip)
            return Reply::refuse(ErrorCode::MalformedRequest);
        takeOne(items, stackKey);
        return Reply::ok();
    }
    const SpeedUp* speedUp = speedUpOf(itemId);
    const Value& city = request.state["city"];
    const std::string building = cityKeyOf(request.args[1]["building_name"].getString(), city);
    const std::int64_t ends = city[building]["estimated"].getInt64();
    if (!speedUp || !city.contains(building) || ends <= request.now)
        return Reply::refuse(ErrorCode::NoUpgradeRunning);

    const std::int64_t shortened = speedUp->seconds == 0 ? request.now : ends - speedUp->seconds;
    request.state.member("city").member(building).member("estimated") = std::max(shortened, request.now);
    takeOne(items, stackKey);
    return Reply::ok();
}

} // namespace

void addBackpackModule(Handlers& handlers)
{
    handlers.add("backpack.use_item", useItem);
}

} // namespace server
