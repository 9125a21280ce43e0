/*
 * Checks the rules behind the arena's menus as plain functions: numbers and parsed JSON go in, and
 * a page, a list, a text or a yes or no comes out. No scene is built, so the cases need no
 * fixture. They are mostly tables that put values on both sides of a limit, along with null values
 * where a server's list may be absent.
 */
#include "App/SceneIds.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/Arena/ArenaRules.h"
#include "Scenes/Arena/Layers/Menus/Ranking/CMArenaRanking.h"
#include "Scenes/Arena/RewardSlots.h"
#include "Scenes/Arena/Layers/Menus/Challenge/CMArenaChallenge.h"
#include "Scenes/Arena/Layers/Menus/Match/CMArenaMatch.h"
#include "Scenes/Battle/Layers/Menus/Result/BMResult.h"

#include <gtest/gtest.h>

using JsonBox::Value;

TEST(ArenaRules, EachViewOpensItsPageAndEachFightComesBackToIt)
{
    // View and page numbers differ: view 2 opens page 0 and view 3 opens page 2. Views -1 and 0
    // both lead to the title, which has page -1 and no back button.
    const struct {
        int view;
        int tag;
        int currentPage;
        bool backButton;
        arena::PageOpening::Slide slide;
    } pages[] = {
        {-1, arena::kTagArenaTitle, -1, false, arena::PageOpening::Slide::None},
        {0, arena::kTagArenaTitle, -1, false, arena::PageOpening::Slide::None},
        {1, arena::kTagArenaLeague, 1, true, arena::PageOpening::Slide::League},
        {2, arena::kTagArenaMatch, 0, true, arena::PageOpening::Slide::None},
        {3, arena::kTagArenaChallenge, 2, true, arena::PageOpening::Slide::Challenge},
    };
    for (const auto& c : pages) {
        const auto page = arena::pageForView(c.view);
        // An unknown view gives an empty result, so this must hold before the page is read.
        ASSERT_TRUE(page) << c.view;
        EXPECT_EQ(page->tag, c.tag) << c.view;
        EXPECT_EQ(page->currentPage, c.currentPage) << c.view;
        EXPECT_EQ(page->backButton, c.backButton) << c.view;
        EXPECT_EQ(page->slide, c.slide) << c.view;
    }
    EXPECT_FALSE(arena::pageForView(arena::kViewCountryWar)) << "the country war has no page beside the HUD";
    EXPECT_FALSE(arena::pageForView(9)) << "a view that the arena does not know leaves the HUD alone";

    // The type of a fight is not the view it returns to: 4 leads to view 3, and 5 to view 4.
    const struct {
        int type;
        int view;
    } returns[] = {{1, 1}, {2, 2}, {4, 3}, {5, 4}};
    for (const auto& c : returns) {
        const auto next = BMResult::nextSceneOf(c.type);
        ASSERT_TRUE(next) << c.type;
        EXPECT_EQ(next->first, kSceneArena) << c.type;
        EXPECT_EQ(next->second, c.view) << c.type;
    }
}

TEST(ArenaRules, AWinDropsTheBeatenRivalAndEveryFightAppendsTheNewcomers)
{
    const Value rivals = Value::parse(R"([{"uid": "A"}, {"uid": "B"}, {"uid": "C"}, {"uid": "B"}])");
    const Value beaten = Value::parse(R"(["B"])");
    const Value append = Value::parse(R"([{"uid": "D"}])");
    // Joins the uids into one string, so that a single comparison covers both content and order.
    const auto uids = [](const Value& list) {
        std::string text;
        for (const Value& row : list.getArray())
            text += row["uid"].getString();
        return text;
    };
    EXPECT_EQ(uids(arena::rivalsAfterFight(rivals, beaten, true, append)), "ACBD") << "only the first B goes";
    // A lost fight keeps the rivals as they were, but the newcomers still join at the end.
    EXPECT_EQ(uids(arena::rivalsAfterFight(rivals, beaten, false, append)), "ABCBD");
    EXPECT_EQ(uids(arena::rivalsAfterFight(rivals, Value(), true, Value())), "ABCB");
    // Without a list of rivals, the newcomers alone make up the result.
    EXPECT_EQ(uids(arena::rivalsAfterFight(Value(), beaten, true, append)), "D");
}

TEST(ArenaRules, AFightAsksFirstOnlyWhenThePopulationCannotHealTheCorps)
{
    // s1 lacks 80 and s4 lacks 40, which makes 120. The leader entry repeats s1 and must not count
    // again, or the sum would be 200. The samurai stored under "0" would add 500 if an empty slot
    // were looked up.
    const Value corp = Value::parse(R"({"1": "s1", "2": "0", "3": "", "4": "s4", "leader": "s1"})");
    const Value samuri =
        Value::parse(R"({"s1": {"hp": 20, "mhp": 100}, "s4": {"hp": 60, "mhp": 100}, "0": {"hp": 0, "mhp": 500}})");
    const int missing = arena::missingHealth(corp, samuri);
    EXPECT_EQ(missing, 120) << "slots holding \"0\" or nothing count for nothing";
    const struct {
        int missing;
        int population;
        // Equal numbers do not ask; the question comes once the missing health exceeds the
        // population.
        bool asks;
    } cases[] = {{120, 120, false}, {120, 119, true}, {0, 0, false}, {1, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(arena::asksAboutHealthFirst(c.missing, c.population), c.asks) << c.missing << " " << c.population;
}

TEST(ArenaRules, ATitleIsTheFirstThresholdNotBelowTheReputationAndNoneAboveThemAll)
{
    const Value ranks = Value::parse("[100, 500, 1000]");
    // A reputation equal to a threshold still has that title: 100 gives 0, and 101 moves on to 500
    // at index 1. Above the last threshold, or without a table, the answer is -1.
    const struct {
        int reputation;
        int title;
    } cases[] = {{0, 0}, {100, 0}, {101, 1}, {1000, 2}, {1001, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(arena::titleIndex(c.reputation, ranks), c.title) << c.reputation;
    EXPECT_EQ(arena::titleIndex(10, Value()), -1);
}

TEST(ArenaRules, TheLadderStartsOnlyWithEnergyAndNoCooldownAndTheMatchOffersOnlyFriendsNotFoughtToday)
{
    const struct {
        int energy;
        // Negative while the cooldown still runs; 0 means that it has just ended and a fight may
        // start.
        long sinceCooldownEnd;
        bool starts;
    } cases[] = {{5, 0, true}, {5, -1, false}, {0, 100, false}, {1, 100, true}};
    for (const auto& c : cases)
        EXPECT_EQ(CMArenaChallenge::canStart(c.energy, c.sinceCooldownEnd), c.starts) << c.energy << " " << c.sinceCooldownEnd;

    const Value friends =
        Value::parse(R"([{"uid": "A", "today_battle": 0}, {"uid": "B", "today_battle": 1}, {"uid": "C", "today_battle": 0}])");
    const Value offered = CMArenaMatch::offeredFriends(friends);
    ASSERT_EQ(offered.getArray().size(), 2u);
    EXPECT_EQ(offered[0]["uid"].getString(), "A");
    EXPECT_EQ(offered[1]["uid"].getString(), "C");
    EXPECT_TRUE(CMArenaMatch::offeredFriends(Value()).getArray().empty());
}

TEST(ArenaRules, ARewardsBoardNamesTheItemThenItsFirstBonusAndItsSkill)
{
    // The dict part maps a skill id to its index in the base list, here "7" to 0.
    const Value skills = Value::parse(R"({"base": {"base": [{"id": "7", "SkillDesc_sc": "火攻"}]}, "dict": {"7": 0}})");
    // Only the first bonus that isn't zero is shown, attack before defence, as the first item has
    // both. The number of line feeds sets the row: attack on the second, defence and health on the
    // third, the skill on the fourth. A skill of "0" or "" means none.
    const struct {
        const char* item;
        std::string text;
    } cases[] = {
        {R"({"name_sc": "枪", "equip": {"batk": "5", "bdef": "5", "bhp": "0", "Skill": "0"}})",
         "枪\n" + DatModuleUtil::getString("item_hint_034") + "+5"},
        {R"({"name_sc": "盾", "equip": {"batk": "0", "bdef": "5", "bhp": "0", "Skill": ""}})",
         "盾\n\n" + DatModuleUtil::getString("item_hint_033") + "+5"},
        {R"({"name_sc": "马", "equip": {"batk": "0", "bdef": "0", "bhp": "15", "Skill": "0"}})",
         "马\n\n" + DatModuleUtil::getString("item_hint_032") + "+15"},
        {R"({"name_sc": "旗", "equip": {"batk": "0", "bdef": "0", "bhp": "0", "Skill": "7"}})", "旗\n\n\n火攻"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(arena::rewardDescription(Value::parse(c.item), skills), c.text) << c.item;

    // A span of places takes two lines, while a single place is filled into a text from the table.
    EXPECT_EQ(CMArenaRanking::placingText(4, 10), "第4位～\n  第10位");
    EXPECT_EQ(CMArenaRanking::placingText(1, 1),
              fillText(DatModuleUtil::getString("item_hint_012"), {"1"}));
}
