#include "Scenes/City/Layers/Menus/DailyBonus/DailyCards.h"
#include "Scenes/City/Layers/Menus/PushReward/PushRewardState.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

const Value kWindow = Value::parse(R"({"id": "4", "start_time": 1000, "end_time": 4600, "status": 0,
                                       "next": {"id": "5", "start_time": 87400}})");

Value taken()
{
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
    const Case cases[] = {
        {"a second before the start", kWindow, 999, false, true, false, false, true, false, 1, "4", ""},
        {"at the start", kWindow, 1000, true, false, true, true, true, false, 3600, "4", "4"},
        {"taken inside the window", taken(), 2000, false, true, false, false, false, true, 85400, "4", "4"},
        {"exactly at the end", kWindow, 4600, false, true, false, false, true, false, 82800, "5", ""},
        {"after the next start as well", kWindow, 90000, false, true, false, false, true, false, -2600, "5", ""},
    };
    for (const Case& c : cases) {
        const Value& n = c.notification;
        const PushRewardView view = pushRewardView(n, c.now - n["start_time"].getInt64(), c.now - n["end_time"].getInt64(),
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
    EXPECT_EQ(turnMarkersLit(-1), (Lit{false, false, false}));
}
