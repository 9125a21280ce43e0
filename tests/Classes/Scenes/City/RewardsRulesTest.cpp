/*
 * Checks the rules behind three kinds of reward: the timed reward window, the daily card turns,
 * and tasks with their progress, order and shortcuts. The rules take plain values and numbers,
 * including the time, so each case fixes its own moment and no clock is needed.
 */
#include "Scenes/City/Layers/Menus/DailyBonus/DailyCards.h"
#include "Scenes/City/Layers/Menus/PushReward/PushRewardState.h"
#include "Scenes/Info/Layers/Menus/Achievement/AchievementRules.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

// The window lasts 3600 seconds, from 1000 to 4600, and the next one starts 86400 seconds after
// this one did. Status 0 means not yet taken; taken() sets it to 1.
const Value kWindow = Value::parse(R"({"id": "4", "start_time": 1000, "end_time": 4600, "status": 0,
                                       "next": {"id": "5", "start_time": 87400}})");

Value taken()
{
    // Works on a copy, so the constant that the other cases share keeps its status.
    Value window = kWindow;
    window.member("status") = 1;
    return window;
}

} // namespace

TEST(PushReward, EachMomentOfTheDayShowsItsCountdownButtonAndReward)
{
    struct Case {
        const char* moment;
        Value notification;
        long now;
        bool remain, next, urgent, enabled, get, got;
        long countdown;
        const char* shown;
        const char* claim;
    };
    // The start belongs to the window and the end does not: at 1000 the countdown runs to the end,
    // 4600 - 1000 = 3600, while at 4600 it already runs to the next start, 87400 - 4600 = 82800,
    // and reward 5 is shown. Once the next start has passed, the countdown goes negative and is
    // not held at zero: 87400 - 90000 = -2600.
    const Case cases[] = {
        {"a second before the start", kWindow, 999, false, true, false, false, true, false, 1, "4", ""},
        {"at the start", kWindow, 1000, true, false, true, true, true, false, 3600, "4", "4"},
        {"taken inside the window", taken(), 2000, false, true, false, false, false, true, 85400, "4", "4"},
        {"exactly at the end", kWindow, 4600, false, true, false, false, true, false, 82800, "5", ""},
        {"after the next start as well", kWindow, 90000, false, true, false, false, true, false, -2600, "5",
         ""},
    };
    for (const Case& c : cases) {
        const Value& n = c.notification;
        // The view gets the time elapsed since each moment, so a negative number means that the
        // moment is still ahead. The countdowns expected above have the opposite sign.
        const PushRewardView view =
            pushRewardView(n, c.now - n["start_time"].getInt64(), c.now - n["end_time"].getInt64(),
                           c.now - n["next"]["start_time"].getInt64());
        SCOPED_TRACE(c.moment);
        EXPECT_EQ(view.remainShown, c.remain);
        EXPECT_EQ(view.nextShown, c.next);
        EXPECT_EQ(view.urgent, c.urgent);
        EXPECT_EQ(view.getEnabled, c.enabled);
        EXPECT_EQ(view.getShown, c.get);
        EXPECT_EQ(view.gotShown, c.got);
        EXPECT_EQ(view.countdown, c.countdown);
        EXPECT_EQ(view.shownId, c.shown);
        EXPECT_EQ(view.claimId, c.claim);
    }
}

TEST(DailyCards, TheMarkersGoOutOneByOneAsTheTurnsAreSpent)
{
    using Lit = std::array<bool, 3>;
    EXPECT_EQ(turnMarkersLit(3), (Lit{true, true, true}));
    EXPECT_EQ(turnMarkersLit(2), (Lit{false, true, true})) << "two turns left: the first marker is out";
    EXPECT_EQ(turnMarkersLit(1), (Lit{false, false, true}));
    EXPECT_EQ(turnMarkersLit(0), (Lit{false, false, false}));
    // A negative count lights nothing, just like zero.
    EXPECT_EQ(turnMarkersLit(-1), (Lit{false, false, false}));
}

TEST(Tasks, AnOpenTasksProgressIsInWholePercentAndAMissingEntryIsOpenAtNone)
{
    const Value task = Value::parse(R"({"ID": "1", "Var": "3"})");
    // Two of three is 66.67 percent, cut to 66. The count comes as text and the ids differ in
    // type, "1" in the table against 1 in the entry.
    EXPECT_EQ(achievements::taskPercent(task, Value::parse(R"({"id": 1, "num": "2"})")), 66);
    EXPECT_EQ(achievements::taskPercent(task, Value()), 0);
    // A target of zero gives 0 percent instead of a division by zero, even when something has been
    // counted.
    EXPECT_EQ(achievements::taskPercent(Value::parse(R"({"Var": "0"})"), Value::parse(R"({"num": "5"})")), 0);
    EXPECT_EQ(achievements::percentOf(7, 0), 0);
}

TEST(Tasks, ACountIsReadFromATextOrANumberAndOnlyWithinAnIntsRange)
{
    // A trailing space is tolerated, while text without digits, null and a number too large for an
    // int all give 0, so callers get no error to handle.
    const struct {
        const char* json;
        int number;
    } cases[] = {
        {R"("3")", 3}, {"12", 12}, {R"("10 ")", 10}, {R"("")", 0}, {R"("abc")", 0}, {R"("99999999999")", 0},
        {"null", 0},
    };
    for (const auto& [json, number] : cases)
        EXPECT_EQ(achievements::number(Value::parse(json)), number) << json;
}

TEST(Tasks, FinishedComeFirstThenOpenThenTakenEachInTableOrder)
{
    const Value tasks =
        Value::parse(R"([{"ID": "1"}, {"ID": "2"}, {"ID": "3"}, {"ID": "4"}, {"ID": "5"}, {"ID": "6"}])");
    const Value list =
        Value::parse(R"([{"id": 1, "status": 2}, {"id": 2, "status": 0}, {"id": 3, "status": 1},
        {"id": 4, "status": 3}, {"id": 6, "status": 1}])");
    // The results are indexes into the table, not ids. Status 1 comes first (tasks 3 and 6 at 2
    // and 5), then open ones (2 and 5 at 1 and 4), then taken (1 at 0). Index 3 is missing because
    // status 3 drops task 4.
    EXPECT_EQ(achievements::taskOrder(tasks, list), (std::vector<std::size_t>{2, 5, 1, 4, 0}))
        << "task 5 has no entry and is open; task 4's status is none of the three";
}

TEST(Tasks, EachShortcutCodeLeadsWhereItsTaskIsDone)
{
    using achievements::Shortcut;
    // Several codes may share a target. Only buildings and menus carry one; the store and the
    // arena are told by their kind alone, and an empty or unknown code gives kNone.
    const struct {
        const char* code;
        Shortcut::Kind kind;
        const char* target;
    } cases[] = {
        {"zt", Shortcut::kBuilding, "house"},
        {"zm", Shortcut::kBuilding, "barrack"},
        {"zb", Shortcut::kBuilding, "barrack"},
        {"dz", Shortcut::kBuilding, "blacksmith"},
        {"ck", Shortcut::kStore, ""},
        {"hc", Shortcut::kMenu, "menu_samuri_list.ccbi"},
        {"zy", Shortcut::kMenu, "menu_level_list.ccbi"},
        {"sy", Shortcut::kMenu, "menu_bag.ccbi"},
        {"sh", Shortcut::kArena, ""},
        {"hz", Shortcut::kArena, ""},
        {"xks", Shortcut::kArena, ""},
        {"", Shortcut::kNone, ""},
        {"qq", Shortcut::kNone, ""},
    };
    for (const auto& c : cases) {
        const Shortcut shortcut = achievements::shortcutFor(c.code);
        EXPECT_EQ(shortcut.kind, c.kind) << c.code;
        EXPECT_EQ(shortcut.target, c.target) << c.code;
    }
}

TEST(Achievements, ClaimableRowsLeadEachTabAndAnOpenRowWaitsForItsLinkToBeClaimed)
{
    const Value rows = Value::parse(R"([
        {"id": "1", "group": "1", "_status": 2},
        {"id": "2", "group": "1", "idlink": "1"},
        {"id": "3", "group": "1", "_status": 0, "idlink": "4"},
        {"id": "4", "group": "2", "_status": 1},
        {"id": "5", "group": "1", "_status": 1, "idlink": "4"},
        {"id": "6", "group": "2", "_status": 0, "idlink": "0"}])");
    auto groups = achievements::achievementGroups(rows);
    EXPECT_EQ(groups["1"], (std::vector<std::string>{"4", "1"}));
    EXPECT_EQ(groups["2"], (std::vector<std::string>{"3", "5"}));
    EXPECT_TRUE(groups["3"].empty());
}
