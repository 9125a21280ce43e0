// The tasks: counters that the town's other requests feed, and a reward for each finished task.

#include "server/Handlers.h"
#include "server/Sums.h"
#include "server/Tables.h"
#include "server/modules/Rewards.h"
#include "server/modules/StoreTables.h"

namespace server {
namespace {

using JsonBox::Object;
using JsonBox::Value;

constexpr int kOpen = 0;
constexpr int kFinished = 1;
constexpr int kTaken = 2;
constexpr int kNotFinished = 10401;
constexpr int kAlreadyTaken = 10402;
constexpr int kUnknown = 10405;

const JsonBox::Array& taskRows()
{
    return contentTable("json/task.json")["TaskList"]["task"].getArray();
}

/// The player's entry of a task, made open when there is none.
Value& entryOf(Value& state, int id)
{
    Value& list = state.member("task").member("list");
    JsonBox::Array& entries = list.makeArray();
    for (std::size_t at = 0; at < list.size(); ++at)
        if (list[at]["id"].getInt() == id)
            return list.element(at);
    entries.push_back(Object{{"id", id}, {"status", kOpen}, {"num", "0"}});
    return entries.back();
}

/// Every task of the table has an entry, so that the list shows where each stands.
Reply getTaskList(Request& request)
{
    for (const Value& row : taskRows())
        entryOf(request.state, rewards::number(row["ID"]));
    return Reply::ok();
}

/// The reward of a finished task, once: {task id as text}.
Reply getTaskReward(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const Value* row = nullptr;
    for (const Value& candidate : taskRows())
        if (candidate["ID"].getString() == request.args[0].getString())
            row = &candidate;
    if (!row)
        return refuseWith(kUnknown);
    Value& entry = entryOf(request.state, rewards::number((*row)["ID"]));
    if (entry["status"].getInt() == kTaken)
        return refuseWith(kAlreadyTaken);
    if (entry["status"].getInt() != kFinished)
        return refuseWith(kNotFinished);
    rewards::giveItem(request.state, (*row)["BonusItem"]["id"].getString(),
                      rewards::number((*row)["BonusItem"]["num"]));
    entry.member("status") = kTaken;
    return Reply::ok();
}

} // namespace

void countTask(Value& state, std::string_view target)
{
    for (const Value& row : taskRows()) {
        if (row["target"].getString() != target)
            continue;
        Value& entry = entryOf(state, rewards::number(row["ID"]));
        if (entry["status"].getInt() != kOpen)
            continue;
        const int done = sum(rewards::number(entry["num"]), 1);
        entry.member("num") = std::to_string(done);
        if (done >= rewards::number(row["Var"]))
            entry.member("status") = kFinished;
    }
}

namespace {

/// Whether an answer to a campaign attack tells of a win.
bool won(const Reply& reply)
{
    return Value(reply.members)["data"]["battle_data"]["base"]["result"]["result"].getInt() == 1;
}

/// The requests that the tasks count, with the shortcut code of the tasks that count each.
struct Counted {
    const char* request;
    const char* target;
    bool (*counts)(const Reply&);
};
constexpr Counted kCounted[] = {
    {"house.collect", "zt", nullptr},
    {"barrack.collect", "zm", nullptr},
    {"instance.attack", "zy", won},
    {"shop.buy_samurai_shop", "ck", nullptr},
    {"blacksmith.forge", "dz", nullptr},
    {"backpack.use_item", "sy", nullptr},
    {"samuraibase.samurai_merge", "hc", nullptr},
};

} // namespace

void countTasksOf(Handlers& handlers)
{
    for (const Counted& counted : kCounted) {
        const Handler* found = handlers.find(counted.request);
        if (!found)
            continue;
        handlers.add(counted.request, [inner = *found, counted](Request& request) {
            Reply reply = inner(request);
            if (!reply.refusal && (!counted.counts || counted.counts(reply)))
                countTask(request.state, counted.target);
            return reply;
        });
    }
}

void addTaskModule(Handlers& handlers)
{
    handlers.add("task.get_task_list", getTaskList);
    handlers.add("task.get_task_reward", getTaskReward);
}

} // namespace server
