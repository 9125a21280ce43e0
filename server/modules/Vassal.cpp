// The "vassal" requests: seating a samurai on a vassal position and refreshing a position's attribute.
//
// A position's attribute is a row of "json/vassal.json": its "type" says which figure of the vassal it
// converts ("1" attack, "2" defence, else hit points), "weight" how often it is drawn, and "rate_min" to
// "rate_max" the share in tenths of a percent. The value is that share of the vassal's figure. The top
// grade of each kind (1004, 1008, 1012) links two neighbouring positions, and a link brings the vassal
// skill. A first seating never draws a top grade: only a refresh, which the game shows linking, does.

#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Sums.h"
#include "server/samurai/SamuraiRules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace server {
namespace {

using JsonBox::Value;
using namespace samurai;

constexpr int kPositions = 5;
constexpr std::array<std::int64_t, kPositions> kOpenLevels{5, 15, 30, 50, 55};
constexpr std::array<std::int64_t, 3> kLinkIds{1004, 1008, 1012};
constexpr std::int64_t kReplacementCoin = 10000;
constexpr std::int64_t kRefreshSouls = 300;
/// The vassal skill that a link brings, a row of "json/vassal_skill.json".
constexpr std::int64_t kLinkSkill = 1;

std::int64_t numberOf(const Value& text)
{
    return std::atoll(text.getString().c_str());
}

bool isLinkId(std::int64_t id)
{
    return std::ranges::count(kLinkIds, id) > 0;
}

/// 1 to 5 for a position number written as the game writes it, else 0.
int positionOf(const Value& arg)
{
    if (!arg.isString() || arg.getString().size() != 1)
        return 0;
    const int position = arg.getString()[0] - '0';
    return position >= 1 && position <= kPositions ? position : 0;
}

bool isOpen(const Value& state, int position)
{
    return state["city"]["hq"]["lv"].getInt64() >= kOpenLevels[std::size_t(position - 1)];
}

Value attributeTable(const TableReader& read)
{
    return read("json/vassal.json");
}

/// Draws an attribute by the rows' weights, leaving out the top grades unless `withLinks`.
Value draw(const Value& rows, Chance& chance, bool withLinks)
{
    std::int64_t total = 0;
    for (const Value& row : rows.getArray())
        if (withLinks || !isLinkId(numberOf(row["id"])))
            total += std::max<std::int64_t>(0, numberOf(row["weight"]));
    std::int64_t roll = chance.below(int(total));
    for (const Value& row : rows.getArray()) {
        const std::int64_t weight = withLinks || !isLinkId(numberOf(row["id"])) ? std::max<std::int64_t>(0, numberOf(row["weight"])) : 0;
        if (roll >= weight) {
            roll -= weight;
            continue;
        }
        const std::int64_t low = numberOf(row["rate_min"]), high = std::max(low, numberOf(row["rate_max"]));
        Value record;
        record.member("id") = numberOf(row["id"]);
        record.member("rate") = low + chance.below(int(high - low + 1));
        record.member("sid") = "";
        record.member("val") = 0;
        return record;
    }
    return {};
}

const Value& rowOf(const Value& rows, std::int64_t id)
{
    for (const Value& row : rows.getArray())
        if (numberOf(row["id"]) == id)
            return row;
    return Value::null();
}

/// The values of every position, the three totals and the vassal skill, from the records as they stand.
void settle(Value& state, const Value& rows)
{
    Value& vassal = state.member("vassal");
    std::array<std::int64_t, 3> totals{};
    std::array<std::int64_t, kPositions> ids{};
    for (int position = 1; position <= kPositions; ++position) {
        const std::string key = std::to_string(position);
        if (!vassal["pos"][key].isObject())
            continue;
        Value& record = vassal.member("pos").member(key);
        ids[std::size_t(position - 1)] = record["id"].getInt64();
        const std::string& type = rowOf(rows, record["id"].getInt64())["type"].getString();
        const Value& samurai = state["samuri"][record["sid"].getString()];
        const std::int64_t figure = !samurai.isObject() ? 0
                                    : type == "1"       ? samurai["atk"].getInt64()
                                    : type == "2"       ? samurai["def"].getInt64()
                                                        : samurai["mhp"].getInt64();
        const std::int64_t value = product(figure, record["rate"].getInt64()) / 1000;
        record.member("val") = value;
        totals[type == "1" ? 0 : type == "2" ? 1 : 2] += value;
    }
    for (std::size_t k = 0; k < totals.size(); ++k)
        vassal.member("addition").member(std::to_string(k + 1)) = totals[k];
    bool linked = false;
    for (std::size_t k = 0; k < ids.size(); ++k)
        linked = linked || (isLinkId(ids[k]) && isLinkId(ids[(k + 1) % ids.size()]));
    if (linked)
        vassal.member("skill") = JsonBox::Array{Value(kLinkSkill)};
    else
        vassal.erase("skill");
}

Reply change(Request& request, const TableReader& read)
{
    if (request.args.size() != 2 || !request.args[1].isString() || positionOf(request.args[0]) == 0)
        return Reply::refuse(ErrorCode::MalformedRequest);
    const int position = positionOf(request.args[0]);
    const std::string& uid = request.args[1].getString();
    Value& state = request.state;
    if (!isOpen(state, position))
        return Reply::refuse(ErrorCode::VassalClosed);
    Value* samurai = owned(state, uid);
    if (!samurai)
        return Reply::refuse(ErrorCode::SamuraiMissing);
    const std::string& duty = (*samurai)["duty"].getString();
    if (inCorps(state, uid) || (!duty.empty() && duty != "vassal") || isVassal(state, uid))
        return Reply::refuse(ErrorCode::SamuraiBusy);
    const Value table = attributeTable(read);
    const Value& rows = table["BaseFriend"]["base"];
    const std::string key = std::to_string(position);
    if (state["vassal"]["pos"][key].isObject()) {
        Value& coin = state.member("user").member("coin");
        if (coin.getInt64() < kReplacementCoin)
            return Reply::refuse(ErrorCode::NotEnoughCoin);
        coin = coin.getInt64() - kReplacementCoin;
        if (Value* former = owned(state, state["vassal"]["pos"][key]["sid"].getString()))
            former->member("duty") = "";
    } else {
        Value drawn = draw(rows, request.chance, false);
        if (drawn.isNull())
            return Reply::refuse(ErrorCode::ServerFault);
        state.member("vassal").member("pos").member(key) = std::move(drawn);
    }
    state.member("vassal").member("pos").member(key).member("sid") = uid;
    owned(state, uid)->member("duty") = "vassal";
    settle(state, rows);
    return Reply::ok();
}

Reply refresh(Request& request, const TableReader& read)
{
    if (request.args.size() != 1 || positionOf(request.args[0]) == 0)
        return Reply::refuse(ErrorCode::MalformedRequest);
    const int position = positionOf(request.args[0]);
    Value& state = request.state;
    if (!isOpen(state, position))
        return Reply::refuse(ErrorCode::VassalClosed);
    const std::string key = std::to_string(position);
    if (!state["vassal"]["pos"][key].isObject())
        return Reply::refuse(ErrorCode::VassalSeatEmpty);
    Value& souls = state.member("user").member("sore");
    if (souls.getInt64() < kRefreshSouls)
        return Reply::refuse(ErrorCode::NotEnoughSouls);
    const Value table = attributeTable(read);
    const Value& rows = table["BaseFriend"]["base"];
    Value drawn = draw(rows, request.chance, true);
    if (drawn.isNull())
        return Reply::refuse(ErrorCode::ServerFault);
    souls = souls.getInt64() - kRefreshSouls;
    drawn.member("sid") = state["vassal"]["pos"][key]["sid"];
    state.member("vassal").member("pos").member(key) = std::move(drawn);
    settle(state, rows);
    return Reply::ok();
}

} // namespace

void addVassalModule(Handlers& handlers, TableReader read)
{
    handlers.add("vassal.change", [read](Request& request) { return change(request, read); });
    handlers.add("vassal.randAttr", [read](Request& request) { return refresh(request, read); });
}

} // namespace server
