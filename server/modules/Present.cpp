// The rewards of headquarters levels, which the reward centre lists.

#include "server/Handlers.h"
#include "server/Tables.h"
#include "server/modules/Rewards.h"
#include "server/modules/StoreTables.h"

namespace server {
namespace {

using JsonBox::Value;

constexpr int kSlots = 5;
constexpr int kUnknownReward = 10703;
constexpr int kLevelNotReached = 10701;
constexpr int kAlreadyTaken = 10702;

// Finds the row whose "level_id" equals the id as text, or returns nullptr, which the caller
// reports as an unknown reward.
const Value* levelReward(const std::string& levelId)
{
    for (const Value& row : contentTable("json/sing_in.json")["base"]["sing"]["up"].getArray())
        if (row["level_id"].getString() == levelId)
            return &row;
    return nullptr;
}

/// The reward of a headquarters level, once, when the headquarters has reached it: {"level_id"}.
Reply getUpgradeAward(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& levelId = request.args[0].getString();
    const Value* row = levelReward(levelId);
    if (!row)
        return refuseWith(kUnknownReward);
    Value& state = request.state;
    // Reaching the level exactly is enough: a row for level 10 is refused at 9 and granted at 10.
    if (state["city"]["hq"]["lv"].getInt() < rewards::number((*row)["level"]))
        return refuseWith(kLevelNotReached);
    // "upgrade" maps each level id already claimed to 1. The levels are independent, so they may
    // be claimed in any order.
    if (state["upgrade"][levelId].getInt() == 1)
        return refuseWith(kAlreadyTaken);
    rewards::giveItems(state, *row, kSlots);
    // This mark is what refuses a second claim; without it the same reward could be drawn again
    // with every request.
    state.member("upgrade").member(levelId) = 1;
    return Reply::ok();
}

} // namespace

void addPresentModule(Handlers& handlers)
{
    handlers.add("present.getUpgradeAward", getUpgradeAward);
}

} // namespace server
