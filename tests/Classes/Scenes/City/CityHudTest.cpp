/*
 * Drives the HUD's entry chain through `popup()` against the fixture's loopback server: the board
 * comes first, then the stored receipts, each placed as an order and then exchanged. A test sets
 * player data, receipts and queued answers before it enters the city, and calls `settle()` so that
 * the exchanges are over before it checks them. `popupCount()` tells how far the chain came, and
 * `kPopupMax` or more means it ran through. The announcement flag is static, so a second entry
 * sees what the first one left.
 */
#include "CityTest.h"

#include "Engine/Text/Label.h"
#include "Modules/IapModule.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"

using JsonBox::Value;

namespace {

// The exchange request that follows an order has to carry this transaction id back.
constexpr const char* kPlaced = R"({"result":1,"transaction_id":"t-1"})";

/// The HUD as the city scene makes it.
class CityHudTest : public CityTest {
protected:
    CityHud* enterCity()
    {
        hud = CityHud::create();
        scene()->addChild(hud);
        return hud;
    }

    engine::RefPtr<CityHud> hud;
};

// The gold in an exchange reply is the new total, not an amount to add: from 100, replies of 160
// and 460 leave 460.
std::string credited(int gold)
{
    return R"({"result":1,"base_data":{"user":{"gold":)" + std::to_string(gold) + "}}}";
}

} // namespace

TEST_F(CityHudTest, TheBarKeepsToTheWindowsEdgesOnTheHud)
{
    enterCity();
    auto* bar = hud->childByTag<CMMain>(CityHud::kTagCityMenuBar);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->zOrder(), CityHud::kZCityMenuBar);
    EXPECT_EQ(bar->childByTag(CMMain::kTagTopMiddle)->position(), (engine::Vec2{480, 640}));
    EXPECT_EQ(bar->childByTag(CMMain::kTagBottomRight)->position(), (engine::Vec2{960, 0}));
    EXPECT_FLOAT_EQ(bar->childByTag(CMMain::kTagRight)->position().y, 640 * 0.92f);
    EXPECT_EQ(bar->childByTag(CMMain::kTagTopLeft)->position(), (engine::Vec2{0, 640}));
    EXPECT_TRUE(hud->childByTag(CityHud::kTagEffects));
}

TEST_F(CityHudTest, AVeteranPassesTheChainOnceAndTwoReceiptsRaiseTheGoldOnceEach)
{
    IapModuleUtil::pushReceipt(R"({"gold":60})", "gold_60");
    IapModuleUtil::pushReceipt(R"({"gold":300})", "gold_300");
    // Answers are queued by request name, so these two lists interleave as order, exchange, order,
    // exchange. The board has none queued and gets the plain success.
    answer("shop.place_order", {kPlaced, kPlaced});
    answer("shop.buy_exchange", {credited(160), credited(460)});
    data._userDataServer.member("helped_friends_times") = 1;

    enterCity()->popup();
    settle();
    EXPECT_EQ(requestNames(), (std::vector<std::string>{"player.get_board", "shop.place_order", "shop.buy_exchange",
                                                        "shop.place_order", "shop.buy_exchange"}));
    // The indexes are batch, request within the batch, then 0 for the name or 1 for the arguments.
    // Batch 2 is the first exchange, after the board and the first order.
    EXPECT_EQ(server.received()[2][0][1]["receipt"].getString(), R"({"gold":60})");
    EXPECT_EQ(server.received()[2][0][1]["transaction_id"].getString(), "t-1");
    EXPECT_EQ(data._userDataServer["user"]["gold"].getInt(), 460);
    std::string receipt;
    std::string product;
    EXPECT_EQ(IapModuleUtil::getReceipt(receipt, product), IapModuleUtil::kNoReceipt);
    EXPECT_FALSE(hud->childByTag(kTagLoading));
    EXPECT_GE(hud->popupCount(), CityHud::kPopupMax);

    // The next entry asks for nothing: the board was shown this login and no receipt is left.
    hud->removeFromParent();
    enterCity()->popup();
    settle();
    EXPECT_EQ(server.received().size(), 5u);
    EXPECT_GE(hud->popupCount(), CityHud::kPopupMax);
}

TEST_F(CityHudTest, ARefusedBoardLeavesItsAlertAndTheStoredBoardAndTheChainGoesOn)
{
    data._boardData = Value::parse(R"({"base":{"base":[{"id":"9"}]}})");
    answer("player.get_board", {R"({"result":0,"data":7})"});
    IapModuleUtil::pushReceipt(R"({"gold":60})", "gold_60");
    answer("shop.place_order", {kPlaced});

    enterCity()->popup();
    settle();
    // The exchange being the last request shows that the refused board did not hold up the
    // receipt.
    EXPECT_EQ(requestNames().back(), "shop.buy_exchange");
    EXPECT_EQ(data._boardData["base"]["base"][0]["id"].getString(), "9");
    // The flag is down after a refusal with a board in store; the next test, a failure with none,
    // leaves it up.
    EXPECT_FALSE(CityHud::s_bPopupAnnouncement);
    // The receipts' overlay came and went by itself; the board's alert with the same tag stays.
    auto* alert = hud->childByTag<NUIAlert>(CityHud::kTagBoardAlert);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->zOrder(), CityHud::kZBoardAlert);
    // The lookup goes by type as well as tag, so the alert under this tag does not count as an
    // overlay.
    EXPECT_FALSE(hud->childByTag<LoadingLayer>(kTagLoading));
}

TEST_F(CityHudTest, AFailedBoardWithNothingStoredIsAskedForAgainAtTheNextEntry)
{
    answer("player.get_board", {R"({"err":-1})"});
    enterCity()->popup();
    settle();
    EXPECT_TRUE(data._boardData.isNull());
    // The flag still being up is what makes the next entry ask again, although this chain ran to
    // its end.
    EXPECT_TRUE(CityHud::s_bPopupAnnouncement);
    EXPECT_GE(hud->popupCount(), CityHud::kPopupMax);
}

TEST_F(CityHudTest, ARefusedExchangeKeepsItsReceiptOnlyForARepeatOrATransportFailure)
{
    const struct {
        const char* response;
        bool kept;
    } cases[] = {
        {R"({"result":0,"data":2002})", false},
        {R"({"result":0,"data":2003,"repeat":1})", true},
        {R"({"err":-1})", true},
    };
    // Each case is an entry of its own, with one receipt and a new HUD. Both queued answers are
    // used up, so none reaches the next case.
    for (const auto& c : cases) {
        IapModuleUtil::pushReceipt(R"({"gold":60})", "gold_60");
        answer("shop.place_order", {kPlaced});
        answer("shop.buy_exchange", {c.response});
        CityHud::clearFlags();
        // Lowered after the reset, so that the entry skips the board and goes on to the receipt.
        CityHud::s_bPopupAnnouncement = false;
        enterCity()->popup();
        settle();

        std::string receipt;
        std::string product;
        EXPECT_EQ(IapModuleUtil::getReceipt(receipt, product) != IapModuleUtil::kNoReceipt, c.kept) << c.response;
        // The chain ends with the alert; the overlay has gone.
        EXPECT_TRUE(hud->childByTag<NUIAlert>(1)) << c.response;
        EXPECT_FALSE(hud->childByTag<LoadingLayer>(kTagLoading)) << c.response;
        EXPECT_LT(hud->popupCount(), CityHud::kPopupMax) << c.response;
        hud->removeFromParent();
        // A kept receipt would still be found in the next case and spoil its `kept` check.
        IapModuleUtil::eraseReceipt(0);
    }
}

TEST_F(CityHudTest, AChainPopupOpensAndWaitsUntilItHandsBack)
{
    // At this level the chain stops for the tech choice; with the fixture's level 1 the other
    // entries run through without it.
    data._userDataServer.member("city").member("temple").member("lv") = -1;
    writeScene("menu_choose_tech.ccbi", R"(<Layer size="960,640"/>)");
    CityHud::s_bPopupAnnouncement = false;

    enterCity()->popup();
    engine::Node* choice = hud->childByTag(CityHud::kTagCityMenu);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->zOrder(), CityHud::kZCityMenu);
    // Checked before `settle()`: the menu opens within the call to `popup()`, and the chain then
    // stands at one.
    EXPECT_EQ(hud->popupCount(), 1);
    settle();
    EXPECT_TRUE(server.received().empty());

    choice->removeFromParent();
    // Closing the menu does not move the chain in this test; the second `popup()` takes it up
    // again.
    hud->popup();
    settle();
    EXPECT_EQ(requestNames(), std::vector<std::string>{});
    EXPECT_GE(hud->popupCount(), CityHud::kPopupMax);
}

TEST_F(CityHudTest, APopupThatLeavesWithTheHudStartsNothing)
{
    enterCity();
    hud->removeFromParent();
    // The HUD has no parent by now, so the call must neither advance the count nor send a request.
    hud->popup();
    settle();
    EXPECT_EQ(hud->popupCount(), 0);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(CityHudTest, AMenuWhoseFileTheGameLacksOpensNothing)
{
    enterCity();
    writeScene("menu_bag.ccbi", R"(<Layer size="960,640"/>)");
    // The tag is returned even when nothing opened, so the child has to be looked up to tell
    // whether a menu is there.
    EXPECT_EQ(hud->openBuildingMenu("menu_vassal.ccbi"), CityHud::kTagCityMenu);
    EXPECT_FALSE(hud->childByTag(CityHud::kTagCityMenu));
    hud->openBuildingMenu("menu_bag.ccbi");
    EXPECT_TRUE(hud->childByTag(CityHud::kTagCityMenu));
}
