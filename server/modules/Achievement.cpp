// The achievements of the mission table: each stands where the player's town stands, and its reward is
// taken once. A link achievement is done by visiting its page.

#include "server/Handlers.h"
#include "server/Tables.h"
#include "server/modules/Rewards.h"
#include "server/modules/StoreTables.h"

#include <algorithm>

namespace server {
namespace {

using JsonBox::Object;
using JsonBox::Value;

// For most kinds only kClaimed is written to the state, and the other two are worked out on each
// call; a link achievement also keeps kClaimable, since nothing else records the visit.
constexpr int kOpen = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr int kSlots = 5;
constexpr int kNotDone = 10403;
constexpr int kAlreadyClaimed = 10404;
constexpr int kUnknown = 10405;
constexpr const char* kLink = "5";

// Counts over all levels together: statuses 1, 0, 1 in one level and 1 in another give 3.
int stagesWon(const Value& state)
{
    int won = 0;
    for (const auto& [level, entry] : state["instance_attack_list"].getObject())
        for (const auto& [stage, attack] : entry["team_info"].getObject())
            won += attack["status"].getInt() == 1;
    return won;
}

/// How far the player has come in what the achievement counts.
int progress(const Value& row, const Value& state)
{
    const std::string& kind = row["mtype"].getString();
    if (kind == "1")
        return state["city"]["hq"]["lv"].getInt();
    if (kind == "2")
        return int(state["samuri"].size());
    if (kind == "3")
        return stagesWon(state);
    // A kind not counted here stays at 0, below the least target of 1, so it never becomes
    // claimable by progress.
    return 0;
}

// Null for an unknown id and also for a row without a group, which getAll does not list either.
const Value* missionRow(const std::string& id)
{
    for (const Value& row : tableRows(contentTable("json/mission.json")))
        if (rowId(row) == id && !row["group"].getString().empty())
            return &row;
    return nullptr;
}

/// {"status", "current_num", "target_num"} of an achievement now.
Value standing(const Value& row, const Value& state)
{
    const Value& kept = state["achievement"][rowId(row)];
    // At least 1, since a target of 0 would be reached by a player who has done nothing.
    const int target = std::max(1, rewards::number(row["var2"]));
    if (row["mtype"].getString() == kLink)
        return Object{{"status", kept["status"].getInt()}, {"current_num", 0}, {"target_num", target}};
    const int current = std::min(progress(row, state), target);
    // A claim outranks progress, so the reward stays taken whatever the count does later. With a
    // target of 10, headquarters at level 12 show 10 of 10 and are claimable; at level 7 they show
    // 7 of 10 and are open.
    const int status = kept["status"].getInt() == kClaimed ? kClaimed
                       : current >= target                 ? kClaimable
                                                           : kOpen;
    return Object{{"status", status}, {"current_num", current}, {"target_num", target}};
}

Reply getAll(Request& request)
{
    Value data;
    data.makeObject();
    for (const Value& row : tableRows(contentTable("json/mission.json")))
        if (!row["group"].getString().empty())
            data.member(rowId(row)) = standing(row, request.state);
    return Reply::ok({{"data", std::move(data)}});
}

// Null both for bad arguments and for an id without a row; the callers tell these apart by the
// number of arguments, so a single argument that is no string counts as unknown.
const Value* namedRow(const Request& request)
{
    return request.args.size() == 1 && request.args[0].isString() ? missionRow(request.args[0].getString())
                                                                  : nullptr;
}

/// The reward of an achievement that is reached, once: {achievement id}.
Reply bonus(Request& request)
{
    const Value* row = namedRow(request);
    if (!row)
        return request.args.size() == 1 ? refuseWith(kUnknown) : Reply::refuse(ErrorCode::MalformedRequest);
    const int status = standing(*row, request.state)["status"].getInt();
    if (status == kClaimed)
        return refuseWith(kAlreadyClaimed);
    if (status != kClaimable)
        return refuseWith(kNotDone);
    // Every refusal comes before this point, so a refused request gives nothing. Writing kClaimed
    // afterwards is what makes the next call end in kAlreadyClaimed.
    rewards::giveItems(request.state, *row, kSlots);
    request.state.member("achievement").member(rowId(*row)) = Object{{"status", kClaimed}};
    return Reply::ok();
}

/// A link achievement's page was visited: {achievement id}. Its reward can then be taken.
Reply complete(Request& request)
{
    const Value* row = namedRow(request);
    // Other kinds are refused, or a call could mark them claimable without the progress they need.
    if (!row || (*row)["mtype"].getString() != kLink)
        return request.args.size() == 1 ? refuseWith(kUnknown) : Reply::refuse(ErrorCode::MalformedRequest);
    Value& kept = request.state.member("achievement").member(rowId(*row));
    // Moves only from open to claimable; a repeated visit must not turn a claimed entry back, or
    // its reward could be taken again.
    if (kept["status"].getInt() == kOpen)
        kept = Object{{"status", kClaimable}};
    return Reply::ok();
}

} // namespace

void addAchievementModule(Handlers& handlers)
{
    handlers.add("achievement.get_all", getAll);
    handlers.add("achievement.bonus", bonus);
    handlers.add("achievement.complete", complete);
}

} // namespace server
