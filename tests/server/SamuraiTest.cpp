/*
 * Checks locking, leading, equipping, merging and advancing by sending requests to the real
 * handlers and reading the player's state afterwards. The fixture registers the modules with a
 * table reader that serves a few rows written here, and its call method runs a handler on the
 * fixture's state, putting the state back when the request is refused. Accepted requests in one
 * test build on each other, so their order matters, while each test begins with a fresh fixture.
 * Expected numbers follow from the rows in readTable and the starting state.
 */
#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Patch.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

constexpr const char* kLeader = "1a0000000000000000000001";
constexpr const char* kIdle = "1a0000000000000000000002";
constexpr const char* kLocked = "1a0000000000000000000003";
// Has the same sid as kLeader, 5, and is locked, which bars it from being merged but not from
// being given for an advancement.
constexpr const char* kTwin = "1a0000000000000000000004";
constexpr const char* kSword = "2b0000000000000000000001";
constexpr const char* kCards = "2b0000000000000000000002";

Value readTable(const std::string& path)
{
    if (path == "json/samuri_base.json")
        return Value::parse(R"({"base": {"base": [{"ID": "1", "Rare": "2", "ExpAdd": "1.0"},
            {"ID": "5", "Rare": "99", "ExpAdd": "1.0"}]}})");
    // NeedExp is the total experience at which a level ends, not the step from the level before:
    // level 3 runs from 300 to 599, which is why kLeader starts with 300.
    if (path == "json/samuri_exp.json")
        return Value::parse(R"({"base": {"base": [{"ID": "1", "NeedExp": "100"}, {"ID": "2", "NeedExp": "300"},
            {"ID": "3", "NeedExp": "600"}, {"ID": "4", "NeedExp": "1000"}]}})");
    if (path == "json/item_base.json")
        return Value::parse(R"({"base": {"base": [
            {"id": "11", "type": "1", "equip": {"subtype": "1", "batk": "70", "bdef": "0", "bhp": "0", "Ub1": "3.5"}},
            {"id": "80", "type": "8", "equip": {"subtype": "14"}}]}})");
    if (path == "json/promotion.json")
        return Value::parse(R"({"promotionBase": {"base": [{"rare": "99", "star1": {"Pow": "6", "Led": "5", "Int": "5"},
            "star2": {"Pow": "8", "Led": "6", "Int": "6"}}]}})");
    return {};
}

struct Samurai : testing::Test {
    Samurai()
    {
        server::addSamuraiModule(handlers, readTable);
        server::addSamuraiBaseModule(handlers, readTable);
        server::addStoreModules(handlers, readTable);
    }

    // Returns the whole reply, of which the tests read the refusal. The handler changes state in
    // place, so the copy taken first is needed to undo a refused request.
    server::Reply call(const std::string& name, JsonBox::Array args)
    {
        server::Request request{uid, args, state, now, chance};
        Value before = state;
        server::Reply reply = (*handlers.find(name))(request);
        if (reply.refusal)
            state = before;
        return reply;
    }

    server::Handlers handlers;
    std::string uid = "p1";
    std::int64_t now = 1000;
    server::Chance chance{7};
    Value state = Value::parse(R"({
        "samuri": {
            "1a0000000000000000000001": {"sid": "5", "lv": 3, "exp": 300, "atk": 100, "def": 50, "hp": 500, "mhp": 500,
                                         "pow": 10, "led": 10, "int": 10, "promotion": 0, "arm": {}, "duty": ""},
            "1a0000000000000000000002": {"sid": "1", "lv": 2, "exp": 100, "atk": 80, "def": 40, "hp": 300, "mhp": 300,
                                         "arm": {}, "duty": "", "is_locked": 0},
            "1a0000000000000000000003": {"sid": "1", "lv": 1, "exp": 0, "arm": {}, "duty": "", "is_locked": 1},
            "1a0000000000000000000004": {"sid": "5", "lv": 1, "exp": 0, "arm": {}, "duty": "", "is_locked": 1,
                                         "promotion": 0}},
        "corp": {"1": "1a0000000000000000000001", "leader": "1a0000000000000000000001"},
        "item": {"2b0000000000000000000001": {"iid": "11", "num": 1, "lv": 3},
                 "2b0000000000000000000002": {"iid": "80", "num": 2, "lv": 1}}})");
};

TEST_F(Samurai, LocksAndMakesALeaderWhoTakesTheOldLeadersSpot)
{
    ASSERT_FALSE(call("samurai.samurai_locked", {Value(kIdle), Value(1)}).refusal);
    EXPECT_EQ(state["samuri"][kIdle]["is_locked"].getInt(), 1);
    EXPECT_EQ(call("samurai.samurai_locked", {Value("1a0000000000000000000099"), Value(1)}).refusal,
              server::ErrorCode::SamuraiMissing);
    EXPECT_EQ(call("samurai.samurai_locked", {Value(kIdle), Value("1")}).refusal, server::ErrorCode::MalformedRequest);

    // kIdle is not in the corps and was locked just above; neither keeps it from leading. The old
    // leader's id stood both at "leader" and at spot "1", and both must change.
    ASSERT_FALSE(call("samuraibase.set_commander", {Value(kIdle)}).refusal);
    EXPECT_EQ(state["corp"]["leader"].getString(), kIdle);
    EXPECT_EQ(state["corp"]["1"].getString(), kIdle);
}

TEST_F(Samurai, EquipsByTheItemsOwnSlotAndTakesItOffAgain)
{
    // The sword's subtype is 1, so it does not go into slot 2 even when the request says so. The
    // cards below have type 8 and subtype 14, and naming slot 8 does not make them equipment.
    EXPECT_EQ(call("samurai.samurai_equip", {Value(kLeader), Value("2"), Value(kSword)}).refusal,
              server::ErrorCode::NotEquipment);
    EXPECT_EQ(call("samurai.samurai_equip", {Value(kLeader), Value("8"), Value(kCards)}).refusal,
              server::ErrorCode::NotEquipment);
    const Value before = state;
    ASSERT_FALSE(call("samurai.samurai_equip", {Value(kLeader), Value("1"), Value(kSword)}).refusal);
    EXPECT_EQ(state["samuri"][kLeader]["arm"]["1"].getString(), kSword);
    // The sword gives its batk of 70 and 3.5 for each level above the first. At level 3 that is 70
    // + 2 x 3.5 = 77, added to the 100 of the samurai.
    EXPECT_EQ(state["samuri"][kLeader]["atk"].getInt(), 177);
    EXPECT_EQ(server::derivePatch(before, state)["samuri"].getObject().begin()->first, kLeader);
    EXPECT_EQ(call("samurai.samurai_equip", {Value(kIdle), Value("1"), Value(kSword)}).refusal,
              server::ErrorCode::ItemWorn);

    EXPECT_EQ(call("samurai.samurai_unload", {Value(kLeader), Value("2")}).refusal, server::ErrorCode::SlotEmpty);
    // A slot must be written exactly as its key, so "01" is not read as slot 1, which is filled at
    // this point.
    EXPECT_EQ(call("samurai.samurai_unload", {Value(kLeader), Value("01")}).refusal, server::ErrorCode::MalformedRequest);
    ASSERT_FALSE(call("samurai.samurai_unload", {Value(kLeader), Value("1")}).refusal);
    EXPECT_EQ(state["samuri"][kLeader]["arm"]["1"].getString(), "");
    // The bonus is stored within atk, so taking the sword off must remove exactly the 77 that
    // putting it on added.
    EXPECT_EQ(state["samuri"][kLeader]["atk"].getInt(), 100);
}

TEST_F(Samurai, MergesOnlyFreeSamuraiAndGivesThePreviewedExperience)
{
    Value locked;
    locked.member("0") = kLocked;
    EXPECT_EQ(call("samuraibase.samurai_merge", {Value(kIdle), locked}).refusal, server::ErrorCode::MaterialRefused);
    // kLeader is not locked, but it stands in the corps, and that is enough to refuse it as
    // material.
    Value leader;
    leader.member("0") = kLeader;
    EXPECT_EQ(call("samuraibase.samurai_merge", {Value(kTwin), leader}).refusal, server::ErrorCode::MaterialRefused);

    Value idle;
    idle.member("0") = kIdle;
    // Rarity 2 fed to rarity 99 (counted as 5) at level 2: (1 - 3 x 0.2) x 1.8 x 200 = 144, rounded up.
    ASSERT_FALSE(call("samuraibase.samurai_merge", {Value(kLeader), idle}).refusal);
    EXPECT_FALSE(state["samuri"].contains(kIdle));
    // 300 + 144 = 444, still below the 600 that ends level 3, so the level stays.
    EXPECT_EQ(state["samuri"][kLeader]["exp"].getInt(), 444);
    EXPECT_EQ(state["samuri"][kLeader]["lv"].getInt(), 3);
}

TEST_F(Samurai, AdvancesForATwinOrACardUpToFiveStars)
{
    // Both samurai have sid 1, so they are a matching pair, and the rarity of 2 is what refuses
    // them.
    EXPECT_EQ(call("samurai.advance", {Value(kIdle), Value(kLocked)}).refusal, server::ErrorCode::RarityTooLow);
    // A locked twin may be given for an advancement.
    ASSERT_FALSE(call("samurai.advance", {Value(kLeader), Value(kTwin)}).refusal);
    EXPECT_EQ(state["samuri"][kLeader]["promotion"].getInt(), 1);
    // The first star adds the Pow of star1: 10 + 6 = 16.
    EXPECT_EQ(state["samuri"][kLeader]["pow"].getInt(), 16);
    EXPECT_FALSE(state["samuri"].contains(kTwin));

    Value target;
    target.member("samurai_uuid") = kLeader;
    // Taken after the first advancement, so that the patch below holds just what the card changed.
    const Value before = state;
    ASSERT_FALSE(call("backpack.use_item", {Value(kCards), target}).refusal);
    EXPECT_EQ(state["samuri"][kLeader]["promotion"].getInt(), 2);
    const Value patch = server::derivePatch(before, state);
    EXPECT_EQ(patch["item"][kCards]["num"].getInt(), 1);
    // The iid did not change and yet is in the patch: a changed item is sent with more than its
    // new count.
    EXPECT_EQ(patch["item"][kCards]["iid"].getString(), "80");

    // Set by hand to reach the cap at once. One card is still left, so the refusal is not for want
    // of a card.
    state.member("samuri").member(kLeader).member("promotion") = 5;
    EXPECT_EQ(call("backpack.use_item", {Value(kCards), target}).refusal, server::ErrorCode::PromotionCapped);
}

} // namespace
