/*
 * Checks the rules behind the bag, the store and the recharge list as plain functions, without a
 * scene. Rows and saved state are written as JSON text, parsed by one helper and passed in
 * together with plain values such as a time or a count. The cases sit mostly on the edges where an
 * answer changes. Two tests touch state shared by the whole process, the data module's postfix and
 * the time zone, and clear it at their end.
 */
#include "Modules/DatModule.h"
#include "Scenes/City/Layers/Menus/Bag/BagRules.h"
#include "Scenes/City/Layers/Menus/Store/RechargeRules.h"
#include "Scenes/City/Layers/Menus/Store/StoreRules.h"

#include <gtest/gtest.h>

#include <ctime>
#include <cstdlib>

using JsonBox::Value;

namespace {

// A parse error is recorded as a failure but does not stop the test, which goes on with whatever
// value came back.
Value json(const char* text)
{
    std::string error;
    Value value = Value::parse(text, &error);
    EXPECT_TRUE(error.empty()) << error;
    return value;
}

TEST(BagRules, SaleValueRoundsUpEachPieceInDoublePrecision)
{
    struct Case {
        const char* sale;
        const char* item;
        int unit;
        long long value;
    };
    // The unit price fits price x (1 + override x lv), rounded up before it is multiplied by num:
    // 111 x 2 is 222, where rounding the total would give 221.
    const Case cases[] = {
        // 100 x 1.1 is 110.00000000000001, which rounds up.
        {R"({"price": "100", "override": "0.1"})", R"({"lv": 1, "num": 2})", 111, 222},
        {R"({"price": "100", "override": "0.1"})", R"({"lv": 5, "num": 3})", 150, 450},
        {R"({"price": "0", "override": "0.5"})", R"({"lv": 3, "num": 4})", 0, 0},
    };
    for (const Case& c : cases) {
        const Value row = json((std::string(R"({"sale": )") + c.sale + "}").c_str());
        const bag::SaleValue sale = bag::saleValue(row, json(c.item));
        EXPECT_EQ(sale.unit, c.unit) << c.sale << c.item;
        EXPECT_EQ(sale.value, c.value) << c.sale << c.item;
    }
}

TEST(BagRules, OneMoreSlotCostsCoinUpToThirtySlotsAndGoldBeyond)
{
    // The twentieth step costs 24000 coins; the switch to gold lies between 30 and 31.
    EXPECT_EQ(bag::slotPrice(20).amount, 20 * 4000 - 56000);
    EXPECT_FALSE(bag::slotPrice(30).gold);
    EXPECT_TRUE(bag::slotPrice(31).gold);
    EXPECT_EQ(bag::slotPrice(31).amount, 10);
    // The view has one card more than the 20 slots, but at 400 no card is added.
    EXPECT_EQ(bag::allViewCards(20), 21);
    EXPECT_EQ(bag::allViewCards(400), 400);
}

TEST(BagRules, EquipmentLinesGrowWithTheLevelAndShowTheEvolution)
{
    DatModule::sharedDatModule()->setPostfix("_sc");
    const Value row = json(R"({"equip": {"batk": "10", "Ub1": "1.5", "bspd": "4", "Ub2": "0.5"}})");
    // Level 1 gives the base value, so level 4 adds three steps: 10 + 3 x 1.5 = 14.5 shows as 14,
    // and 4 + 3 x 0.5 = 5.5 shows as 5. The 7 in brackets is the evolution's base.
    const bag::EquipLines lines =
        bag::equipLines(row, json(R"({"lv": 4, "evolution": {"lv": 1, "base": 7, "adv_type": 2, "adv": 3}})"));
    EXPECT_EQ(lines.values, "+14\n+5(7)");
    EXPECT_EQ(lines.bonusNameId, "item_hint_233");
    EXPECT_EQ(lines.bonus, "+3%");
    // Without a second value the line break stays, so the text keeps its two lines.
    EXPECT_EQ(bag::equipLines(json(R"({"equip": {"batk": "10", "Ub1": "1.5"}})"), json(R"({"lv": 3})")).values,
              "+13\n");
    // The module is shared, so it is dropped here to keep the postfix from reaching later tests.
    DatModule::purgeDatModule();
}

TEST(StoreRules, AFiveDrawIsCheckedForItsPriceBeforeTheRoster)
{
    const Value slot = json(R"({"id": "2", "cost": "100", "costtype": "3", "itemlink": "602001", "itemlink2": "602002"})");
    const Value items = json(R"({"6c0000000000000000000001": {"iid": "602001", "num": 1},
                                 "6c0000000000000000000002": {"iid": "602002", "num": 2}})");
    // Both item links count as tickets, 1 + 2 = 3, which leaves two of the five draws to pay: 2 x
    // 100 = 200.
    EXPECT_EQ(store::heldTickets(items, slot), 3);
    EXPECT_EQ(store::fiveDrawPrice(items, slot), 200);
    auto stateWith = [&](int gold, int max) {
        Value state = json(R"({"samuri": {"1a0000000000000000000001": {}}})");
        state.member("user").member("gold") = gold;
        state.member("item") = items;
        state.member("city").member("samuri").member("samurai_max") = max;
        return state;
    };
    // Gold and room are both short here, and the price's message comes first. With 200 gold the
    // one samurai held plus five drawn makes 6, which is too many for 5 and just fits 6.
    EXPECT_EQ(store::fiveDrawRefusal(stateWith(199, 1), slot), "sys_error1104");
    EXPECT_EQ(store::fiveDrawRefusal(stateWith(200, 5), slot), "town_error004");
    EXPECT_EQ(store::fiveDrawRefusal(stateWith(200, 6), slot), std::nullopt);
    // Five tickets or more make the price nothing at all.
    Value many = stateWith(0, 6);
    many.member("item").member("6c0000000000000000000001").member("num") = 5;
    EXPECT_EQ(store::fiveDrawRefusal(many, slot), std::nullopt);
    EXPECT_EQ(store::fiveCardPlace(3).x, 0.75f);
    EXPECT_EQ(store::fiveCardPlace(3).y, 0.25f);
}

TEST(StoreRules, AHotRowShowsOnlyInsideItsWindowWhateverTheDeviceZone)
{
    const Value hot = json(R"({"hotshop": {"base": [{"id": "7", "day": [{"openday": "2024-05-01",
        "time": [{"begin": "12:00:00", "end": "14:00:00"}]}]}]}})");
    const Value row = json(R"({"id": "1", "ishot1": "7"})");
    // 2024-05-01 04:00:00 UTC is noon in UTC+8.
    const long noon = 1714536000;
    for (const char* zone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        setenv("TZ", zone, 1);
        // The C library takes up the changed TZ through tzset, so both calls are needed for each
        // zone.
        tzset();
        // The window includes both ends: noon and 14:00:00 (noon + 7200) show the row, one second
        // before noon does not.
        EXPECT_TRUE(store::isShopRowShown(row, hot["hotshop"]["base"], noon, false, false)) << zone;
        EXPECT_FALSE(store::isShopRowShown(row, hot["hotshop"]["base"], noon - 1, false, false)) << zone;
        EXPECT_TRUE(store::isShopRowShown(row, hot["hotshop"]["base"], noon + 7200, false, false)) << zone;
        // The first flag hides the row even inside its window.
        EXPECT_FALSE(store::isShopRowShown(row, hot["hotshop"]["base"], noon, true, false)) << zone;
    }
    unsetenv("TZ");
    tzset();
    // No hot entry has the id 8, so the row stays hidden; an event item depends on the last flag
    // instead.
    EXPECT_FALSE(store::isShopRowShown(json(R"({"ishot1": "8"})"), hot["hotshop"]["base"], noon, false, false));
    EXPECT_FALSE(store::isShopRowShown(json(R"({"iseventitem": "1"})"), hot["hotshop"]["base"], noon, false, false));
    EXPECT_TRUE(store::isShopRowShown(json(R"({"iseventitem": "1"})"), hot["hotshop"]["base"], noon, false, true));
}

TEST(StoreRules, TheLastBadgeRuleWinsAndAShopPriceIsTheFirstPositive)
{
    // All three marks are set and the sale's badge wins. A sale value of 6 has no frame, which
    // gives an empty name.
    EXPECT_EQ(store::badgeFrame(json(R"({"ishot": "1", "isnew": "1", "issale": "2"})"), "_sc"), "ui__store__20off_sc.png");
    EXPECT_EQ(store::badgeFrame(json(R"({"ishot": "1", "isnew": "0", "issale": "0"})"), "_sc"), "ui__store__HOT_sc.png");
    EXPECT_EQ(store::badgeFrame(json(R"({"ishot": "0", "isnew": "0", "issale": "6"})"), "_sc"), "");
    // Zero costs are passed over, so the 30 is taken before the gold price of 5; with three zeros
    // there is no price at all.
    EXPECT_EQ(store::shopPrice(json(R"({"cost_money": "0", "cost_kizuna": "30", "cost_gold": "5"})"))->amount, 30);
    EXPECT_FALSE(store::shopPrice(json(R"({"cost_money": "0", "cost_kizuna": "0", "cost_gold": "0"})")));
    EXPECT_TRUE(store::needsScrollHint(13));
    EXPECT_FALSE(store::needsScrollHint(12));
}

TEST(RechargeRules, TheSixPricesHaveTheirWaresAndNoOtherPriceIsSold)
{
    EXPECT_STREQ(recharge::wareOf("128")->waresid, "4");
    EXPECT_EQ(recharge::wareOf("128")->exchangrate, 17);
    EXPECT_STREQ(recharge::wareOf("648")->waresid, "6");
    EXPECT_EQ(recharge::wareOf("648")->exchangrate, 19);
    for (const char* price : {"7", "0", "-6", ""})
        EXPECT_FALSE(recharge::wareOf(price)) << price;
    // The first number in the text is read, with its sign and fraction, and the text around it is
    // skipped; text without digits gives 0.
    EXPECT_EQ(recharge::getnumfromstr("600金"), 600);
    EXPECT_EQ(recharge::getnumfromstr("x-1.5y"), -1.5);
    EXPECT_EQ(recharge::getnumfromstr("无"), 0);
    EXPECT_EQ(recharge::getnumfromstr("12."), 12);
    EXPECT_EQ(recharge::getnumfromstr("+3"), 3);
    EXPECT_EQ(recharge::getnumfromstr("a1.25"), 1.25);
}

} // namespace
