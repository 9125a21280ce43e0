// The "dojo" requests: samurai trained in the dojo's slots for experience, and slots bought.

#include "server/Handlers.h"
#include "server/Stations.h"
#include "server/Sums.h"
#include "server/samurai/SamuraiRules.h"
#include "server/world/Growth.h"

#include <array>
#include <cmath>
#include <memory>

using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

// Names the building under "city" and is also the "duty" text of a samurai in training. Saved
// states hold it in both places, so it can't change without converting them.
constexpr const char* kKey = "dojo";

/// The coin that the next slot costs, by the slots already open; none beyond the ninth.
constexpr std::array<std::int64_t, 8> kSlotPrices = {300, 600, 900, 1200, 1500, 2000, 2500, 3000};

// A free slot is one whose "sid" is empty; the "start" of 0 then carries no meaning.
Value emptySlot()
{
    return Value(Object{{"sid", ""}, {"start", 0}});
}

/// The slot named by a request's second argument, counted from 1; 0 when it names none that is open.
int slotOf(const Request& request, const Value& dojo)
{
    if (request.args.size() != 2 || !request.args[0].isString() || !request.args[1].isInteger())
        return 0;
    // Compared at 64 bits before it is narrowed, so a huge number can't wrap round into an open
    // slot.
    const std::int64_t slot = request.args[1].getInt64();
    return slot >= 1 && slot <= dojo["garrison_num"].getInt64() ? int(slot) : 0;
}

// garrison asks this before it lengthens "props", so the slot may lie past the end of the array
// and has to read as free there.
std::string traineeOf(const Value& dojo, int slot)
{
    return dojo["props"][std::size_t(slot - 1)]["sid"].getString();
}

/// The experience earned after `elapsed` seconds of a stay of `stay`, as the slot shows it.
std::int64_t earned(float stay, std::int64_t elapsed, std::int64_t full)
{
    // A stay of no length pays in full at once, which also keeps the division below from dividing
    // by zero.
    if (stay <= 0)
        return full;
    // The time left stops at 0, so staying longer than the full time earns nothing extra. With a
    // stay of 3600 and 200 experience in full, 900 seconds leave 2700 and earn 50; 5000 seconds
    // leave 0 and earn 200.
    const auto left = std::max(0, int(stay - float(elapsed)));
    return std::int64_t((stay - float(left)) / stay * float(full));
}

// A stay is recorded twice, as the slot's "sid" and as the samurai's "duty". garrison sets both
// and finishGarrison clears both; a change to one must keep the other in step.
struct Dojo {
    TableReader read;

    Reply garrison(Request& request) const
    {
        Value& dojo = request.state.member("city").member(kKey);
        if (dojo["lv"].getInt() < 1)
            return Reply::refuse(ErrorCode::BuildingClosed);
        const int slot = slotOf(request, dojo);
        if (slot == 0)
            return Reply::refuse(ErrorCode::MalformedRequest);
        const std::string& uid = request.args[0].getString();
        Value* record = samurai::owned(request.state, uid);
        if (!record)
            return Reply::refuse(ErrorCode::SamuraiMissing);
        if (!traineeOf(dojo, slot).empty())
            return Reply::refuse(ErrorCode::GarrisonTaken);
        // Any duty counts as busy, the dojo's own included, so one samurai can't fill two slots.
        if (samurai::inCorps(request.state, uid) || !(*record)["duty"].getString().empty())
            return Reply::refuse(ErrorCode::SamuraiBusy);
        Value& props = dojo.member("props");
        if (!props.isArray())
            props = Value(JsonBox::Array{});
        // Slots are stored only once used. Sending a samurai to slot 3 when one entry exists adds
        // two empty ones, so that index 2 is there to write.
        while (props.size() < std::size_t(slot))
            props.append(emptySlot());
        props.element(std::size_t(slot - 1)) = Value(Object{{"sid", uid}, {"start", request.now}});
        record->member("duty") = kKey;
        return Reply::ok();
    }

    Reply finishGarrison(Request& request) const
    {
        Value& dojo = request.state.member("city").member(kKey);
        const int slot = slotOf(request, dojo);
        if (slot == 0)
            return Reply::refuse(ErrorCode::MalformedRequest);
        const std::string& uid = request.args[0].getString();
        // An empty uid would match the empty "sid" of a free slot, so it is turned away first.
        if (uid.empty() || traineeOf(dojo, slot) != uid)
            return Reply::refuse(ErrorCode::NotStationed);
        // The length of the stay is looked up when it ends, not kept from its start; the slot
        // remembers only the starting time.
        const float stay = float(tableInt(currentRow(request.state, kKey, read)["StayTime"]));
        const std::int64_t elapsed = request.now - dojo["props"][std::size_t(slot - 1)]["start"].getInt64();
        const std::int64_t gained = earned(stay, elapsed, dojo["exp"].getInt64());
        // Emptied only after "start" has been read above. The slot is freed even if the samurai is
        // no longer owned.
        dojo.member("props").element(std::size_t(slot - 1)) = emptySlot();
        if (Value* record = samurai::owned(request.state, uid)) {
            record->member("duty") = "";
            train(*record, gained);
        }
        return Reply::ok({{"data", Value(Object{{"exp", gained}})}});
    }

    /// Adds the experience; each level it brings raises the stats as the level curve does, so what the
    /// samurai wears keeps counting.
    void train(Value& record, std::int64_t gained) const
    {
        const samurai::Tables tables(read);
        const Value& row = tables.templateOf(record);
        const world::Growth& growth = world::Growth::shared();
        const std::int64_t exp = sum(record["exp"].getInt64(), gained);
        const int before = record["lv"].getInt();
        // The level never falls, even if the curve gives a lower one for this experience.
        const int after = std::max(before, growth.levelOf(row, exp));
        record.member("exp") = exp;
        if (after == before)
            return;
        // Two copies are grown, one at the old level and one at the new, and only their difference
        // is added to the record. If the curve gives an atk of 100 and then 112, a samurai with
        // 130 ends at 142. Storing the grown values directly would lose the other 30.
        Value then = record, now = record;
        growth.growStats(then, row);
        now.member("lv") = after;
        growth.growStats(now, row);
        record.member("lv") = after;
        for (const char* stat : {"atk", "def", "mhp", "hp"})
            record.member(stat) = sum(record[stat].getInt64(), difference(now[stat].getInt64(), then[stat].getInt64()));
    }

    static Reply unlock(Request& request)
    {
        if (!request.args.empty())
            return Reply::refuse(ErrorCode::MalformedRequest);
        Value& dojo = request.state.member("city").member(kKey);
        if (dojo["lv"].getInt() < 1)
            return Reply::refuse(ErrorCode::BuildingClosed);
        const std::int64_t open = dojo["garrison_num"].getInt64();
        // With 1 slot open the price is the first entry, 300; with 8 it is the last, 3000. At 9
        // the list has run out, and a count below 1 would index before its start.
        if (open < 1 || open > std::int64_t(kSlotPrices.size()))
            return Reply::refuse(ErrorCode::AllSlotsOpen);
        const std::int64_t price = kSlotPrices[std::size_t(open - 1)];
        Value& user = request.state.member("user");
        if (user["coin"].getInt64() < price)
            return Reply::refuse(ErrorCode::NotEnoughCoin);
        user.member("coin") = difference(user["coin"].getInt64(), price);
        dojo.member("garrison_num") = open + 1;
        return Reply::ok();
    }
};

} // namespace

void addDojoModule(Handlers& handlers, TableReader read)
{
    // Both handlers share this object and keep it, with its table reader, alive after the function
    // returns.
    const auto dojo = std::make_shared<Dojo>(Dojo{std::move(read)});
    handlers.add("dojo.garrison", [dojo](Request& request) { return dojo->garrison(request); });
    handlers.add("dojo.finish_garrison", [dojo](Request& request) { return dojo->finishGarrison(request); });
    handlers.add("dojo.unlock", Dojo::unlock);
}

} // namespace server
