/*
 * Checks the seating of samurai as vassals, the refreshing of a seat's attribute and the use of
 * experience cards. Small tables feed both modules, and each test calls requests by name on one
 * player state that it may also edit directly between calls. call() puts the state back after a
 * refusal, so a test can try several refused requests in a row and go on from the same point.
 */
#include "server/Chance.h"
#include "server/Handlers.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

constexpr const char* kIdle = "1a0000000000000000000001";
constexpr const char* kOther = "1a0000000000000000000002";
constexpr const char* kInCorps = "1a0000000000000000000003";
constexpr const char* kCards = "2b0000000000000000000001";
constexpr const char* kBigCard = "2b0000000000000000000002";
constexpr const char* kSword = "2b0000000000000000000003";

// Only rates of 110 to 130 mark the top grades: 1004, 1008 and 1012. Type 3 has no lower grade, so
// a draw that leaves the top grades out can give only 1001 or 1005.
Value readTable(const std::string& path)
{
    if (path == "json/vassal.json")
        return Value::parse(R"({"BaseFriend": {"base": [
            {"id": "1001", "type": "1", "weight": "10", "rate_min": "20", "rate_max": "40"},
            {"id": "1004", "type": "1", "weight": "10", "rate_min": "110", "rate_max": "130"},
            {"id": "1005", "type": "2", "weight": "10", "rate_min": "20", "rate_max": "40"},
            {"id": "1008", "type": "2", "weight": "10", "rate_min": "110", "rate_max": "130"},
            {"id": "1012", "type": "3", "weight": "10", "rate_min": "110", "rate_max": "130"}]}})");
    if (path == "json/samuri_base.json")
        return Value::parse(R"({"base": {"base": [{"ID": "1", "Rare": "2", "ExpAdd": "1.0"}]}})");
    // NeedExp is the total at which a level is left for the next one: with 300 a samurai leaves
    // level 2 and is at level 3.
    if (path == "json/samuri_exp.json")
        return Value::parse(R"({"base": {"base": [{"ID": "1", "NeedExp": "100"}, {"ID": "2", "NeedExp": "300"},
            {"ID": "3", "NeedExp": "600"}, {"ID": "4", "NeedExp": "1000"}]}})");
    if (path == "json/item_base.json")
        return Value::parse(R"({"base": {"base": [
            {"id": "71", "type": "7", "exchange": "250"}, {"id": "72", "type": "7", "exchange": "400"},
            {"id": "11", "type": "1", "equip": {"subtype": "1"}}]}})");
    return {};
}

struct Vassals : testing::Test {
    Vassals()
    {
        server::addVassalModule(handlers, readTable);
        server::addExpCardModule(handlers, readTable);
    }

    // The copy is taken before the handler runs, because the handler writes into state and may
    // have done so by the time it refuses. The result is empty when the request went through.
    std::optional<server::ErrorCode> call(const std::string& name, JsonBox::Array args)
    {
        server::Request request{uid, args, state, now, chance};
        const Value before = state;
        const server::Reply reply = (*handlers.find(name))(request);
        if (reply.refusal)
            state = before;
        return reply.refusal;
    }

    // Positions are keyed by their number as text. The result refers into state, so it is read
    // anew after each call.
    const Value& seat(int position) const { return state["vassal"]["pos"][std::to_string(position)]; }

    server::Handlers handlers;
    std::string uid = "p1";
    std::int64_t now = 1000;
    server::Chance chance{11};
    // Headquarters at level 15 open positions 1 and 2 but not 3. The third samurai has no duty but
    // is listed in the corps, and the figures of the first two differ so that a value shows whose
    // it is.
    Value state = Value::parse(R"({
        "user": {"coin": 20000, "sore": 600},
        "city": {"hq": {"lv": 15}},
        "samuri": {
            "1a0000000000000000000001": {"sid": "1", "lv": 1, "exp": 0, "atk": 200, "def": 100, "hp": 500, "mhp": 500,
                                         "duty": "", "is_locked": 1},
            "1a0000000000000000000002": {"sid": "1", "lv": 1, "exp": 0, "atk": 100, "def": 300, "hp": 400, "mhp": 400,
                                         "duty": ""},
            "1a0000000000000000000003": {"sid": "1", "lv": 1, "exp": 0, "duty": ""}},
        "corp": {"1": "1a0000000000000000000003", "leader": "1a0000000000000000000003"},
        "item": {"2b0000000000000000000001": {"iid": "71", "num": 3, "lv": 1},
                 "2b0000000000000000000002": {"iid": "72", "num": 1, "lv": 1},
                 "2b0000000000000000000003": {"iid": "11", "num": 1, "lv": 1}},
        "vassal": {"pos": {}}})");
};

TEST_F(Vassals, SeatingDrawsNoTopGradeAndAReplacementCostsCoin)
{
    // The first seating is free, so the coin stays at 20000 and only the later replacement is paid
    // for.
    ASSERT_FALSE(call("vassal.change", {Value("1"), Value(kIdle)}));
    EXPECT_EQ(seat(1)["sid"].getString(), kIdle);
    const std::int64_t drawn = seat(1)["id"].getInt64();
    EXPECT_TRUE(drawn == 1001 || drawn == 1005) << drawn;
    EXPECT_EQ(state["samuri"][kIdle]["duty"].getString(), "vassal");
    EXPECT_EQ(state["user"]["coin"].getInt64(), 20000);
    // The value is the share of the figure that the attribute converts; the totals add it up.
    const std::int64_t figure = drawn == 1001 ? 200 : 100;
    // Rates count in thousandths, and the division drops the rest: a rate of 25 gives 200 * 25 /
    // 1000 = 5 from the attack, or 100 * 25 / 1000 = 2 from the defence.
    EXPECT_EQ(seat(1)["val"].getInt64(), figure * seat(1)["rate"].getInt64() / 1000);
    EXPECT_EQ(state["vassal"]["addition"][drawn == 1001 ? "1" : "2"].getInt64(), seat(1)["val"].getInt64());

    // The same samurai cannot take a second position, nor one in the corps any; a closed one none.
    EXPECT_EQ(call("vassal.change", {Value("2"), Value(kIdle)}), server::ErrorCode::SamuraiBusy);
    // This samurai's duty is empty, so the corps list itself has to be consulted to find it busy.
    EXPECT_EQ(call("vassal.change", {Value("2"), Value(kInCorps)}), server::ErrorCode::SamuraiBusy);
    EXPECT_EQ(call("vassal.change", {Value("3"), Value(kOther)}), server::ErrorCode::VassalClosed);
    // Position 6 does not exist at all, which counts as malformed and not as closed, and so does a
    // position sent as a number instead of text.
    EXPECT_EQ(call("vassal.change", {Value("6"), Value(kOther)}), server::ErrorCode::MalformedRequest);
    EXPECT_EQ(call("vassal.change", {Value(1), Value(kOther)}), server::ErrorCode::MalformedRequest);

    // Replacing keeps the attribute, costs 10000 coin and sends the former vassal home.
    ASSERT_FALSE(call("vassal.change", {Value("1"), Value(kOther)}));
    EXPECT_EQ(seat(1)["id"].getInt64(), drawn);
    EXPECT_EQ(seat(1)["sid"].getString(), kOther);
    EXPECT_EQ(state["samuri"][kIdle]["duty"].getString(), "");
    EXPECT_EQ(state["user"]["coin"].getInt64(), 10000);
    // The first samurai is free again after the replacement, so the coin, one short of 10000, is
    // the only obstacle.
    state.member("user").member("coin") = 9999;
    EXPECT_EQ(call("vassal.change", {Value("1"), Value(kIdle)}), server::ErrorCode::NotEnoughCoin);
    EXPECT_EQ(seat(1)["sid"].getString(), kOther);
}

TEST_F(Vassals, RefreshesCostSoulsAndLinkedTopGradesBringTheSkill)
{
    EXPECT_EQ(call("vassal.randAttr", {Value("1")}), server::ErrorCode::VassalSeatEmpty);
    // The second position holds a top grade although nobody sits there. It still counts for the
    // link, so one top grade drawn in the first position completes the pair.
    state.member("vassal").member("pos").member("2") = Value::parse(R"({"id": 1008, "rate": 120, "sid": "", "val": 0})");
    ASSERT_FALSE(call("vassal.change", {Value("1"), Value(kIdle)}));

    bool linked = false;
    // The draw is left to chance, so the loop goes on until a top grade comes up; the 40 rounds
    // only keep it from running forever. Souls are set to the exact price of 300 each time and
    // must drop to 0.
    for (int round = 0; round < 40 && !linked; ++round) {
        state.member("user").member("sore") = 300;
        ASSERT_FALSE(call("vassal.randAttr", {Value("1")}));
        EXPECT_EQ(state["user"]["sore"].getInt64(), 0);
        EXPECT_EQ(seat(1)["sid"].getString(), kIdle) << "the vassal keeps the position";
        const std::int64_t id = seat(1)["id"].getInt64();
        linked = id == 1004 || id == 1008 || id == 1012;
        EXPECT_EQ(state["vassal"]["skill"].toJson(), linked ? "[1]" : "null");
    }
    EXPECT_TRUE(linked) << "a refresh may draw the top grades";
    // The last round left no souls. The closed position is still reported as closed, so that check
    // comes before the payment.
    EXPECT_EQ(call("vassal.randAttr", {Value("1")}), server::ErrorCode::NotEnoughSouls);
    EXPECT_EQ(call("vassal.randAttr", {Value("3")}), server::ErrorCode::VassalClosed);
}

TEST_F(Vassals, ExperienceCardsGiveOneCardOfEachStack)
{
    // The cards are an object of index to item key. They are worth 250 and 400, which makes the
    // 650 checked below; that is short of the 1000 at which level 4 ends.
    Value cards;
    cards.member("0") = kCards;
    cards.member("1") = kBigCard;
    ASSERT_FALSE(call("backpack.use_expcard", {cards, Value(kIdle)}));
    // 650 experience: level 3 starts at 300, level 4 at 600.
    EXPECT_EQ(state["samuri"][kIdle]["exp"].getInt64(), 650);
    EXPECT_EQ(state["samuri"][kIdle]["lv"].getInt64(), 4);
    EXPECT_GT(state["samuri"][kIdle]["atk"].getInt64(), 200);
    EXPECT_EQ(state["item"][kCards]["num"].getInt64(), 2);
    EXPECT_TRUE(state["item"][kBigCard].isNull()) << "the last card of a stack is gone";

    // In order: a sword, one stack named twice, the card used up above, an unknown samurai, no
    // cards at all, and a key that is not text. The second case is refused although the stack
    // still holds two cards, because a request takes only one from each.
    const struct {
        JsonBox::Array args;
        server::ErrorCode refusal;
    } refused[] = {
        {{Value::parse(R"({"0": "2b0000000000000000000003"})"), Value(kIdle)}, server::ErrorCode::NotExpCard},
        {{Value::parse(R"({"0": "2b0000000000000000000001", "1": "2b0000000000000000000001"})"), Value(kIdle)},
         server::ErrorCode::NotExpCard},
        {{Value::parse(R"({"0": "2b0000000000000000000002"})"), Value(kIdle)}, server::ErrorCode::ItemMissing},
        {{Value::parse(R"({"0": "2b0000000000000000000001"})"), Value("1a0000000000000000000099")},
         server::ErrorCode::SamuraiMissing},
        {{Value::parse("{}"), Value(kIdle)}, server::ErrorCode::MalformedRequest},
        {{Value::parse(R"({"0": 5})"), Value(kIdle)}, server::ErrorCode::MalformedRequest},
    };
    for (const auto& [args, refusal] : refused) {
        EXPECT_EQ(call("backpack.use_expcard", args), refusal) << Value(args).toJson();
        EXPECT_EQ(state["item"][kCards]["num"].getInt64(), 2) << "a refusal uses nothing";
    }
}

} // namespace
