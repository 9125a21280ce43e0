// Samurai given up for souls, two samurai evolved into a third, and troops changed with a scroll.

#include "server/Chance.h"
#include "server/Handlers.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

constexpr const char* kLeader = "1a0000000000000000000001";
constexpr const char* kRonin = "1a0000000000000000000002";
constexpr const char* kBandit = "1a0000000000000000000003";
constexpr const char* kLocked = "1a0000000000000000000004";
constexpr const char* kYoungRonin = "1a0000000000000000000005";

// Hands the modules small tables written here in place of the files that path names, so the sums
// the tests expect can be worked out from this function and the state. A path not listed gives a
// null value.
Value readTable(const std::string& path)
{
    if (path == "json/samuri_base.json")
        return Value::parse(R"({"base": {"base": [
            {"ID": "2001", "Rare": "1", "ExpAdd": "1.0", "Exchange": "5", "HP": "300", "Atk": "40", "Def": "20"},
            {"ID": "2003", "Rare": "1", "ExpAdd": "1.0", "Exchange": "7", "HP": "300", "Atk": "40", "Def": "20"},
            {"ID": "1010", "Rare": "3", "ExpAdd": "1.0", "Exchange": "20", "HP": "600", "Atk": "70", "Def": "40"}]}})");
    // Recipe 1 is open at the fixture's time and asks for a 2003 of level 3 and a 2001 of level 1,
    // the levels being given inside a text. Recipe 2 ended in 2024.
    if (path == "json/scombo.json")
        return Value::parse(R"({"combo": {"base": [
            {"id": "1", "cost": "5000", "costtype": "1", "begin": "2020-01-01 00:00:00", "end": "2099-12-31 23:59:59",
             "texture1": "2003", "texture2": "2001", "level1": "Lv.3以上", "level2": "Lv.1以上", "resultunit1": "1010"},
            {"id": "2", "cost": "10", "costtype": "3", "begin": "2020-01-01 00:00:00", "end": "2024-01-01 07:59:59",
             "texture1": "2003", "texture2": "2001", "level1": "", "level2": "", "resultunit1": "1010"}]}})");
    if (path == "json/item_base.json")
        return Value::parse(R"({"base": {"base": [{"id": "611001", "type": "2"}, {"id": "611002", "type": "2"},
            {"id": "611004", "type": "2"}, {"id": "600001", "type": "2"}]}})");
    // titem is the scroll that leads to a row's troop, and the nextid members name the troops that
    // may follow it. From troop 1 the way goes to 1002 and from there to 1004, so 1004 is two
    // steps off.
    if (path == "json/stree.json")
        return Value::parse(R"({"base": {"base": [
            {"ID": "1", "titem": "", "nextid1": "1002", "nextid2": "1003"},
            {"ID": "1001", "titem": "611001", "nextid1": "1002", "nextid2": "1003"},
            {"ID": "1002", "titem": "611002", "nextid1": "1004"},
            {"ID": "1004", "titem": "611004"}]}})");
    if (path == "json/soldier_base.json")
        return Value::parse(R"({"base": {"base": [{"ID": "1", "BAtk": "30", "BDef": "20"},
            {"ID": "1001", "BAtk": "30", "BDef": "20"}, {"ID": "1002", "BAtk": "38", "BDef": "28"},
            {"ID": "1004", "BAtk": "52", "BDef": "34"}]}})");
    return {};
}

struct SamuraiChanges : testing::Test {
    SamuraiChanges()
    {
        server::addSamuraiModule(handlers, readTable);
        server::addSamuraiBaseModule(handlers, readTable);
        server::addStoreModules(handlers, readTable);
    }

    // Runs a handler on the fixture's own state and returns its refusal, empty when the request
    // was accepted. Accepted calls in one test therefore build on each other. The name must be one
    // that the constructor registered, as the result of find is dereferenced at once.
    std::optional<server::ErrorCode> call(const std::string& name, JsonBox::Array args)
    {
        server::Request request{uid, args, state, now, chance};
        // The handler works on state directly, so this copy is what undoes anything it changed
        // before it refused.
        const Value before = state;
        const server::Reply reply = (*handlers.find(name))(request);
        if (reply.refusal)
            state = before;
        return reply.refusal;
    }

    // Builds an object with positions as keys: two ids give {"0": first, "1": second}. An id given
    // twice thus stays two entries, and an empty list gives {} and not null, thanks to makeObject.
    static Value named(std::initializer_list<const char*> ids)
    {
        Value object;
        object.makeObject();
        int position = 0;
        for (const char* id : ids)
            object.member(std::to_string(position++)) = id;
        return object;
    }

    server::Handlers handlers;
    std::string uid = "p1";
    // 2026-12-29 in UTC+8.
    std::int64_t now = 1798473600;
    server::Chance chance{7};
    // kLeader and kLocked would fit recipe 1 by sid and level; standing in the corps and being
    // locked are what keep them out. The coin pays for recipe 1 once. kYoungRonin alone has the
    // troop and the attributes that a scroll changes.
    Value state = Value::parse(R"({
        "samuri": {
            "1a0000000000000000000001": {"sid": "2003", "lv": 9, "duty": "", "arm": {}},
            "1a0000000000000000000002": {"sid": "2003", "lv": 4, "duty": "", "arm": {}},
            "1a0000000000000000000003": {"sid": "2001", "lv": 2, "duty": "", "arm": {}},
            "1a0000000000000000000004": {"sid": "2001", "lv": 1, "duty": "", "arm": {}, "is_locked": 1},
            "1a0000000000000000000005": {"sid": "2003", "lv": 1, "duty": "", "arm": {}, "tid": "1", "atk": 100,
                                         "def": 60}},
        "item": {"2b0000000000000000000001": {"iid": "611001", "num": 2, "lv": 1},
                 "2b0000000000000000000002": {"iid": "611002", "num": 1, "lv": 1},
                 "2b0000000000000000000003": {"iid": "611004", "num": 1, "lv": 1},
                 "2b0000000000000000000004": {"iid": "600001", "num": 1, "lv": 1}},
        "corp": {"1": "1a0000000000000000000001", "leader": "1a0000000000000000000001"},
        "user": {"coin": 6000, "gold": 100, "sore": 3}})");
};

TEST_F(SamuraiChanges, SacrificeGivesTheSoulsOfFreeSamuraiOnly)
{
    using server::ErrorCode;
    // One samurai that may not be given refuses the whole request, although kRonin beside it is
    // free.
    EXPECT_EQ(call("samuraibase.samurai_sacrifice", {named({kRonin, kLocked})}), ErrorCode::MaterialRefused);
    EXPECT_EQ(call("samuraibase.samurai_sacrifice", {named({kLeader})}), ErrorCode::MaterialRefused);
    EXPECT_EQ(call("samuraibase.samurai_sacrifice", {named({kRonin, kRonin})}), ErrorCode::MaterialRefused);
    EXPECT_EQ(call("samuraibase.samurai_sacrifice", {named({})}), ErrorCode::MalformedRequest);
    EXPECT_EQ(call("samuraibase.samurai_sacrifice", {Value(kRonin)}), ErrorCode::MalformedRequest);
    EXPECT_TRUE(state["samuri"].contains(kRonin)) << "a refusal takes nobody";
    EXPECT_EQ(state["user"]["sore"].getInt(), 3);

    ASSERT_FALSE(call("samuraibase.samurai_sacrifice", {named({kRonin, kBandit})}));
    // The 3 already held, then the Exchange values of 2003 for kRonin and of 2001 for kBandit.
    // Their levels, 4 and 2, add nothing.
    EXPECT_EQ(state["user"]["sore"].getInt(), 3 + 7 + 5);
    EXPECT_FALSE(state["samuri"].contains(kRonin));
    EXPECT_FALSE(state["samuri"].contains(kBandit));
}

TEST_F(SamuraiChanges, EvolutionTakesTwoFreeSamuraiOfTheRecipeAndItsPrice)
{
    using server::ErrorCode;
    EXPECT_EQ(call("samurai.samurai_evolution", {Value("9")}), ErrorCode(5101));
    EXPECT_EQ(call("samurai.samurai_evolution", {Value("2")}), ErrorCode(5102)) << "its window has closed";
    EXPECT_EQ(call("samurai.samurai_evolution", {Value(1)}), ErrorCode::MalformedRequest);

    // The ronin of level 3 and above that is free is kRonin (the leader stands in the corps); the only
    // free bandit is kBandit (kLocked is locked).
    ASSERT_FALSE(call("samurai.samurai_evolution", {Value("1")}));
    EXPECT_FALSE(state["samuri"].contains(kRonin));
    EXPECT_FALSE(state["samuri"].contains(kBandit));
    EXPECT_TRUE(state["samuri"].contains(kYoungRonin)) << "too young for the recipe";
    EXPECT_EQ(state["user"]["coin"].getInt(), 1000);
    int results = 0;
    for (const auto& [id, record] : state["samuri"].getObject())
        if (record["sid"].getString() == "1010") {
            ++results;
            EXPECT_EQ(id.size(), 24u);
        }
    EXPECT_EQ(results, 1);
    EXPECT_EQ(state["samurai_collect"]["1010"]["is_show"].getInt(), 1);

    // No free ingredients remain, and nothing is paid for trying.
    EXPECT_EQ(call("samurai.samurai_evolution", {Value("1")}), ErrorCode(5103));
    // The 1000 coins left are also short of 5000, so the answer 5103 and not 5104 shows that
    // missing ingredients are noticed before the price.
    EXPECT_EQ(state["user"]["coin"].getInt(), 1000);
}

TEST_F(SamuraiChanges, EvolutionWantsItsWholePrice)
{
    // One coin short of 5000 while both ingredients are still free, so the price is what refuses.
    state.member("user").member("coin") = 4999;
    EXPECT_EQ(call("samurai.samurai_evolution", {Value("1")}), server::ErrorCode(5104));
    EXPECT_TRUE(state["samuri"].contains(kRonin));
}

TEST_F(SamuraiChanges, ATroopScrollLeadsOnlyAlongTheTree)
{
    using server::ErrorCode;
    constexpr const char* kRootScroll = "2b0000000000000000000001";
    constexpr const char* kBranchScroll = "2b0000000000000000000002";
    constexpr const char* kEndScroll = "2b0000000000000000000003";
    Value target;
    target.member("samurai_uuid") = kYoungRonin;
    // Item 600001 has the same type as the scrolls, but no row of the tree has it as titem.
    EXPECT_EQ(call("backpack.use_item", {Value("2b0000000000000000000004"), target}), ErrorCode(5106))
        << "a scroll that no troop names";
    EXPECT_EQ(call("backpack.use_item", {Value(kEndScroll), target}), ErrorCode(5105)) << "two steps away";

    // From the base troop straight on to a branch, as from the root.
    ASSERT_FALSE(call("backpack.use_item", {Value(kBranchScroll), target}));
    // This reference is read only before the next call, because a refusal assigns the whole state
    // anew and a handler may replace the record. Later lines look the samurai up again.
    const Value& ronin = state["samuri"][kYoungRonin];
    EXPECT_EQ(ronin["tid"].getString(), "1002");
    // The base values of the old troop make way for those of the new one: 100 - 30 + 38 = 108, and
    // for defence 60 - 20 + 28 = 68.
    EXPECT_EQ(ronin["atk"].getInt(), 108);
    EXPECT_EQ(ronin["def"].getInt(), 68);
    EXPECT_FALSE(state["item"].contains(kBranchScroll)) << "the last scroll of its stack is gone";

    // A root is always open; a stack that remains keeps the rest.
    ASSERT_FALSE(call("backpack.use_item", {Value(kRootScroll), target}));
    EXPECT_EQ(state["samuri"][kYoungRonin]["tid"].getString(), "1001");
    EXPECT_EQ(state["item"][kRootScroll]["num"].getInt(), 1);
    // One scroll is left in the stack, so the refusal comes from the samurai already having troop
    // 1001.
    EXPECT_EQ(call("backpack.use_item", {Value(kRootScroll), target}), ErrorCode(5107));

    target.member("samurai_uuid") = "1a0000000000000000000099";
    EXPECT_EQ(call("backpack.use_item", {Value(kRootScroll), target}), ErrorCode::SamuraiMissing);
}

} // namespace
