// The daily flip cards, and what a login on a new day of the game's calendar brings.

#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Sums.h"
#include "server/Tables.h"
#include "server/modules/Rewards.h"
#include "server/modules/StoreTables.h"

#include <algorithm>
#include <vector>

namespace server {
namespace {

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;

constexpr std::size_t kCards = 9;
/// The turns of a day, from the headquarters level that opens the cards on.
constexpr int kTurnsADay = 3;
constexpr int kHqLevelForCards = 3;
constexpr int kNoTurnLeft = 10901;
constexpr int kNotTodaysCard = 10902;

const Value& bonusTable()
{
    return contentTable("json/bonus_daily.json")["bonuslist"]["bonus"];
}

/// Nine different bonus numbers of the table, as chance deals them.
Array dealCards(Chance& chance)
{
    std::vector<int> numbers;
    for (const auto& [key, row] : bonusTable().getObject())
        numbers.push_back(rewards::number(Value(key)));
    Array dealt;
    while (dealt.size() < kCards && !numbers.empty()) {
        const auto at = numbers.begin() + chance.below(int(numbers.size()));
        dealt.push_back(*at);
        numbers.erase(at);
    }
    return dealt;
}

bool contains(const Value& list, int number)
{
    const Array& entries = list.getArray();
    return std::any_of(entries.begin(), entries.end(),
                       [number](const Value& entry) { return entry.getInt() == number; });
}

/// Turns one of today's cards: {bonus number as text}. The card must be one that was dealt to the player
/// today and not turned yet; its reward waits in the temporary backpack.
Reply getDailyBonusRecord(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& text = request.args[0].getString();
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
        return Reply::refuse(ErrorCode::MalformedRequest);
    const int card = rewards::number(Value(text));
    Value& state = request.state;
    const int turned = state["daily_bonus_num"].getInt();
    if (turned >= state["can_get_daily_bonus_num"].getInt())
        return refuseWith(kNoTurnLeft);
    const Value& reward = bonusTable()[text];
    if (!contains(state["new_daily_bonus"], card) || contains(state["daily_bonus_taken"], card) ||
        !reward.isObject())
        return refuseWith(kNotTodaysCard);
    Value& waiting = state.member("tmp_backpack");
    waiting.makeObject();
    waiting.member(freshRecordKey(waiting, "7t", waiting.size() + 1)) =
        Value(Object{{"iid", reward["iid"].getString()}, {"num", rewards::number(reward["count"])}});
    state.member("daily_bonus_taken").makeArray().push_back(card);
    state.member("daily_bonus_num") = sum(turned, 1);
    return Reply::ok({
        {"data", Value(Object{{"can_get_daily_bonus_num", state["can_get_daily_bonus_num"].getInt()},
                              {"daily_bonus_num", state["daily_bonus_num"].getInt()}})},
        {"tmp_backpack", waiting},
    });
}

} // namespace

void beginLoginDay(Value& state, std::int64_t now, Chance& chance)
{
    const std::int64_t today = rewards::dayOf(now);
    const Value& last = state["login_day"];
    if (last.isInteger() && last.getInt64() >= today)
        return;
    // An account's first day is the one it was made on; its cards begin with the next.
    const bool firstDay = last.isNull();
    Value& signin = state.member("signin");
    signin.member("num") = sum(signin["num"].getInt(), 1);
    const bool inARow = !firstDay && last.getInt64() == today - 1;
    state.member("series_login_days") = inARow ? sum(state["series_login_days"].getInt(), 1) : 1;
    state.member("login_day") = today;
    state.member("daily_bonus_num") = 0;
    state.member("daily_bonus_taken") = Array();
    const bool dealt = !firstDay && state["city"]["hq"]["lv"].getInt() >= kHqLevelForCards;
    state.member("can_get_daily_bonus_num") = dealt ? kTurnsADay : 0;
    state.member("new_daily_bonus") = dealt ? dealCards(chance) : Array();
}

void addDailyBonusModule(Handlers& handlers)
{
    handlers.add("player.get_daily_bonus_record", getDailyBonusRecord);
}

} // namespace server
