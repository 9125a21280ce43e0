/*
 * Tests the city's main menu bar as it sits on the HUD: the gold counter, the player's name, the
 * buttons that depend on progress, and the broadcast ticker. Each test writes the player's state
 * into the store, enters the city to build a new HUD and bar, and then lets simulated time pass or
 * asks the bar to revalidate. Analytics have no return value to check, so the fixture picks them
 * out of the log.
 */
#include "CityTest.h"

#include "Engine/Base/Log.h"
#include "Engine/Controls/ControlButton.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"
#include "UIExt/YKHPages.h"

#include <limits>

using JsonBox::Value;

namespace {

/// The menu bar on its HUD, with the analytics records that it makes.
class CMMainTest : public CityTest {
protected:
    CMMainTest()
    {
        // Analytics lines are kept without their prefix of 11 characters. Other lines go on to the
        // earlier sink, so that warnings still arrive where takeWarnings() finds them. That sink
        // may be empty, hence the test before the call.
        _former = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            if (line.starts_with("analytics: "))
                analytics.push_back(line.substr(11));
            else if (_former)
                _former(level, line);
        });
    }
    // The sink captures this fixture and must not outlive it.
    ~CMMainTest() override { engine::setLogSink(_former); }

    // Builds a fresh HUD from what the store holds now, so set the player's data first. A second
    // call replaces the HUD that member() searches.
    CMMain* enterCity()
    {
        hud = CityHud::create();
        scene()->addChild(hud);
        return hud->childByTag<CMMain>(CityHud::kTagCityMenuBar);
    }
    // Gives null when the member is missing or of another type. It needs a HUD, so call
    // enterCity() first.
    template <class T>
    T* member(const char* name) const
    {
        return dynamic_cast<T*>(findMember(*hud, name));
    }
    void setGold(int gold) { data._userDataServer.member("user").member("gold") = gold; }

    engine::RefPtr<CityHud> hud;
    std::vector<std::string> analytics;

private:
    engine::LogSink _former;
};

} // namespace

TEST_F(CMMainTest, GoldChangesAreReportedFromTheLastValueEvenWhileTheLabelCounts)
{
    CMMain* bar = enterCity();
    auto* gold = member<engine::Label>("m_pLabelGold");
    EXPECT_EQ(gold->text(), "100");

    setGold(150);
    bar->revalidate(false);
    // Half a second leaves the label between 100 and 150, so the next change arrives in the middle
    // of the count.
    runFor(0.5f);
    EXPECT_NE(gold->text(), "150");
    // The report must say 150 - 120 = 30. Measured from the figure on the label at this moment,
    // the amount would come out smaller.
    setGold(120);
    bar->revalidate(false);
    runFor(1.6f);
    EXPECT_EQ(gold->text(), "120");
    EXPECT_EQ(analytics, (std::vector<std::string>{"reward 50 gold for getGold", "purchase costGold x1 for 30"}));
}

TEST_F(CMMainTest, TheFirstHeadquartersLevelsAreReportedOnceAnInstallation)
{
    // Cleared first, so that the flag found set below can only come from entering the city at
    // level 5.
    engine::Settings::shared().setBool("islevelfive", false);
    data._userDataServer.member("city").member("hq").member("lv") = 5;
    CMMain* bar = enterCity();
    EXPECT_TRUE(engine::Settings::shared().getBool("islevelfive"));
    EXPECT_FALSE(member<YKHPages>("m_pHPages")->isScrollEnabled);

    data._userDataServer.member("city").member("hq").member("lv") = 6;
    // The pages begin to scroll at level 6, and the bar already on show has to take that up
    // without being rebuilt.
    bar->revalidate(true);
    EXPECT_TRUE(member<YKHPages>("m_pHPages")->isScrollEnabled);
}

TEST_F(CMMainTest, ALongNameShrinksButStaysReadable)
{
    data._userDataServer.member("user").member("username") = "天下布武织田上总介三郎信长公";
    enterCity();
    auto* name = member<engine::Label>("m_pLabelUsername");
    // The size may fall from 24 to no less than 12, and the text must stay uncut.
    EXPECT_GE(name->fontSize(), 12);
    EXPECT_LT(name->fontSize(), 24);
    EXPECT_EQ(name->text(), "天下布武织田上总介三郎信长公");
}

TEST_F(CMMainTest, AFourByteCharacterIsDrawnCharacterByCharacter)
{
    // The four bytes are the UTF-8 form of U+1F338, which lies beyond the 16-bit range.
    data._userDataServer.member("user").member("username") = "信\xF0\x9F\x8C\xB8长";
    enterCity();
    auto* name = member<engine::Label>("m_pLabelUsername");
    // The label's own text is empty because three child nodes, one for each character, stand in
    // for it from left to right.
    EXPECT_EQ(name->text(), "");
    ASSERT_EQ(name->children().size(), 3u);
    EXPECT_LT(name->children()[0]->position().x, name->children()[2]->position().x);
    // Taking the warnings also shows that the character was reported once and by its code point.
    const std::vector<std::string> warnings = takeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("U+1F338"), std::string::npos);
}

TEST_F(CMMainTest, AtTheTutorialsLastStageTheButtonsPopInEvenWhenAskedTwice)
{
    data._userDataServer.member("tutorial").member("tutorial") = 10;
    data._userDataServer.member("user").member("is_buy_gold") = 0;
    CMMain* bar = enterCity();
    auto* announcement = member<engine::Node>("m_pNodeAnnouncement");
    auto* pushReward = member<engine::ControlButton>("m_pButtonPushReward");
    auto* purchase = member<engine::ControlButton>("m_pButtonFirstPurchase");
    EXPECT_FALSE(announcement->isVisible());
    runFor(0.7f);
    EXPECT_TRUE(announcement->isVisible());
    // The second request comes after the announcement has appeared; starting over must not leave a
    // button hidden at the end.
    bar->setupButtonAnimation();
    runFor(1.0f);
    EXPECT_TRUE(announcement->isVisible());
    EXPECT_TRUE(pushReward->isVisible());
    EXPECT_TRUE(purchase->isVisible());
}

TEST_F(CMMainTest, APlayerWhoHasBoughtGoldNeverSeesThePurchaseButton)
{
    data._userDataServer.member("tutorial").member("tutorial") = 10;
    data._userDataServer.member("user").member("is_buy_gold") = 0;
    CMMain* bar = enterCity();
    // The bar takes the button off its parent, so the test holds a reference in order to look at
    // it afterwards.
    engine::RefPtr<engine::ControlButton> purchase = member<engine::ControlButton>("m_pButtonFirstPurchase");
    data._userDataServer.member("user").member("is_buy_gold") = 1;
    bar->revalidate(true);
    runFor(2);
    EXPECT_FALSE(purchase->parent());
    EXPECT_FALSE(purchase->isVisible());
}

TEST_F(CMMainTest, TheUnlockedButtonsFollowTheHeadquartersLevel)
{
    const struct {
        int level;
        bool leaderboard, arena, social;
    } cases[] = {{2, false, false, false}, {3, true, false, false}, {5, true, true, false}, {6, true, true, true}};
    // Each level is the first at which one more button shows, apart from 2, which shows none of
    // the three.
    for (const auto& c : cases) {
        data._userDataServer.member("city").member("hq").member("lv") = c.level;
        enterCity();
        EXPECT_EQ(member<engine::ControlButton>("m_pButtonIllustration")->isVisible(), c.leaderboard) << c.level;
        EXPECT_EQ(member<engine::ControlButton>("m_pButtonArena")->isVisible(), c.arena) << c.level;
        EXPECT_EQ(member<engine::ControlButton>("m_pButtonSocial")->isVisible(), c.social) << c.level;
        // Takes the old HUD off the scene before the next level builds its own.
        hud->removeFromParent();
    }
}

TEST_F(CMMainTest, AShortBroadcastShowsForFiveSecondsAndFreesTheTicker)
{
    enterCity();
    data.processBroadcasts({Value(JsonBox::Object{{"content", "春日祭开始了"}})});
    auto* ticker = member<engine::Node>("m_pNodeBoardcast");
    runFor(1.1f);
    ASSERT_TRUE(ticker->isVisible());
    EXPECT_EQ(ticker->childByTag<engine::Label>(CMMain::kTagTickerText)->text(), "春日祭开始了");
    // The checks fall at 1.1, 7.9 and 8.3 seconds after the broadcast came in, so the ticker must
    // vanish between the last two.
    runFor(6.8f);
    EXPECT_TRUE(ticker->isVisible());
    runFor(0.4f);
    EXPECT_FALSE(ticker->isVisible());
    EXPECT_EQ(data._broadcastQueue.size(), 0u);
}

TEST_F(CMMainTest, ALongBroadcastScrollsInItsClipAndComesBack)
{
    enterCity();
    // Wide enough to overflow the ticker, which makes the text scroll instead of standing still.
    const std::string text(90, 'W');
    data.processBroadcasts({Value(JsonBox::Object{{"content", text}})});
    auto* ticker = member<engine::Node>("m_pNodeBoardcast");
    runFor(1.1f);
    ASSERT_TRUE(ticker->isVisible());
    EXPECT_FALSE(ticker->childByTag(CMMain::kTagTickerText)) << "the text moves into its clip";
    runFor(60);
    EXPECT_FALSE(ticker->isVisible());
    // After the run the label is a direct child of the ticker again, where the next broadcast
    // looks for it.
    EXPECT_TRUE(ticker->childByTag<engine::Label>(CMMain::kTagTickerText));
}

TEST_F(CMMainTest, AServerBroadcastThatEndedBeforeAllTimeIsOver)
{
    // Subtracting the current time from this least value would overflow and could turn a long
    // finished broadcast into one with time left.
    data._backendBroadcast = Value(JsonBox::Object{{"message", "春日祭开始了"}, {"rate", 1},
                                                   {"end_time", std::numeric_limits<std::int64_t>::min()}});
    enterCity();
    runFor(3.1f);
    EXPECT_FALSE(member<engine::Node>("m_pNodeBoardcast")->isVisible());
    data._backendBroadcast = Value();
}

TEST_F(CMMainTest, ThePurchaseButtonsCashLeavesTheOtherButtonsInPlace)
{
    data._userDataServer.member("user").member("is_buy_gold") = 0;
    enterCity();
    auto* announcement = member<engine::Node>("m_pNodeAnnouncement");
    ASSERT_TRUE(announcement);
    EXPECT_TRUE(announcement->parent());
    EXPECT_TRUE(announcement->isVisible());
    EXPECT_TRUE(member<engine::ControlButton>("m_pButtonFirstPurchase")->isVisible());
}
