/*
 * Checks the rewards that a player can claim: headquarters levels, daily cards, the push reward,
 * tasks and achievements. The fixture calls the handlers directly on one state in memory, so each
 * call sees what the earlier ones changed, and a test moves time by setting the clock or passing
 * another moment. Most tests follow one pattern: a claim is refused too early, granted once, then
 * refused with a different code.
 */
#include "server/Chance.h"
#include "server/Handlers.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

/// 12:26 in Beijing on the world's first day.
constexpr std::int64_t kNoon = 1744000000;
constexpr std::int64_t kDay = 24 * 3600;

// Each test gets a fresh fixture, with headquarters at level 5, an empty bag and a fixed seed.
// Modules that just one test needs are added in that test.
struct Rewards : testing::Test {
    Rewards()
    {
        server::addPresentModule(handlers);
        server::addDailyBonusModule(handlers);
        server::addNotificationModule(handlers);
    }

    server::Reply ask(const std::string& name, JsonBox::Array args = {})
    {
        // The request works on the fixture's own state and chance, so a handler's changes stay for
        // the next call.
        server::Request request{uid, args, state, now, chance};
        return (*handlers.find(name))(request);
    }

    // Gives the refusal's code, or 0 when the request was granted.
    int refusal(const std::string& name, JsonBox::Array args = {})
    {
        const server::Reply reply = ask(name, std::move(args));
        return reply.refusal ? int(*reply.refusal) : 0;
    }

    // Adds up all stacks of the kind, since the bag is keyed by record id and one kind may lie in
    // several stacks.
    int itemCount(const std::string& iid) const
    {
        int count = 0;
        for (const auto& [key, stack] : state["item"].getObject())
            count += stack["iid"].getString() == iid ? stack["num"].getInt() : 0;
        return count;
    }

    server::Handlers handlers;
    std::string uid = "p1";
    std::int64_t now = kNoon;
    server::Chance chance{7};
    Value state = Value::parse(R"({"city": {"hq": {"lv": 5}}, "item": {}, "user": {}})");
};

} // namespace

TEST_F(Rewards, AHeadquartersLevelsRewardIsTakenOnceAndOnlyWhenReached)
{
    EXPECT_EQ(refusal("present.getUpgradeAward", {Value("hq8")}), 10701) << "level 8 is not reached at 5";
    // The codes tell the cases apart: 10701 for a level not reached, 10703 for one without a
    // reward, 10702 for a reward already taken.
    EXPECT_EQ(refusal("present.getUpgradeAward", {Value("hq99")}), 10703);
    // The argument must be a text; a number is refused before any level is looked at.
    EXPECT_EQ(refusal("present.getUpgradeAward", {Value(5)}), int(server::ErrorCode::MalformedRequest));
    // None of the refusals above may leave a mark in the state.
    EXPECT_FALSE(state.contains("upgrade"));

    EXPECT_EQ(refusal("present.getUpgradeAward", {Value("hq5")}), 0);
    EXPECT_EQ(state["upgrade"]["hq5"].getInt(), 1);
    EXPECT_EQ(itemCount("4001"), 5) << "the row's items go into the bag";
    EXPECT_EQ(refusal("present.getUpgradeAward", {Value("hq5")}), 10702);
    EXPECT_EQ(itemCount("4001"), 5);
}

TEST_F(Rewards, ALoginOnANewDayCountsASignInAndDealsTheDaysCards)
{
    // The first login falls on 12:26, so a minute later is the same day and kDay later is the
    // next.
    server::beginLoginDay(state, now, chance);
    EXPECT_EQ(state["signin"]["num"].getInt(), 1);
    EXPECT_EQ(state["can_get_daily_bonus_num"].getInt(), 0) << "an account's first day deals no cards";
    server::beginLoginDay(state, now + 60, chance);
    EXPECT_EQ(state["signin"]["num"].getInt(), 1) << "a second login the same day counts nothing";

    server::beginLoginDay(state, now + kDay, chance);
    EXPECT_EQ(state["signin"]["num"].getInt(), 2);
    EXPECT_EQ(state["series_login_days"].getInt(), 2);
    EXPECT_EQ(state["can_get_daily_bonus_num"].getInt(), 3);
    EXPECT_EQ(state["daily_bonus_num"].getInt(), 0);
    ASSERT_EQ(state["new_daily_bonus"].size(), 9u);

    // The last login was on the second day and this one is on the fourth, so the series falls back
    // to 1.
    server::beginLoginDay(state, now + 3 * kDay, chance);
    EXPECT_EQ(state["series_login_days"].getInt(), 1) << "a day missed starts the series again";
    // Lowers the headquarters from 5 to 2, so that the new day alone is not enough for cards.
    state.member("city").member("hq").member("lv") = 2;
    server::beginLoginDay(state, now + 4 * kDay, chance);
    EXPECT_EQ(state["can_get_daily_bonus_num"].getInt(), 0) << "the cards open at headquarters 3";
}

TEST_F(Rewards, OnlyTodaysUnturnedCardsAreTurnedAndOnlyAsOftenAsTheDayAllows)
{
    // The login a day earlier uses up the first day, which deals no cards, so that today has some.
    server::beginLoginDay(state, now - kDay, chance);
    server::beginLoginDay(state, now, chance);
    const Value cards = state["new_daily_bonus"];
    const std::string first = std::to_string(cards[0].getInt());
    // Finds the smallest number from 1 up that is not among today's cards: with 1, 2 and 4 dealt
    // it would be 3.
    int unknown = 1;
    while (std::find_if(cards.getArray().begin(), cards.getArray().end(), [&](const Value& card) {
               return card.getInt() == unknown;
           }) != cards.getArray().end())
        ++unknown;

    EXPECT_EQ(refusal("player.get_daily_bonus_record", {Value(std::to_string(unknown))}), 10902)
        << "a card that was not dealt today";
    EXPECT_EQ(refusal("player.get_daily_bonus_record", {Value("-1")}),
              int(server::ErrorCode::MalformedRequest));
    const server::Reply turned = ask("player.get_daily_bonus_record", {Value(first)});
    ASSERT_FALSE(turned.refusal);
    EXPECT_EQ(state["daily_bonus_num"].getInt(), 1);
    EXPECT_EQ(state["tmp_backpack"].size(), 1u) << "the reward waits in the temporary backpack";
    // The reply must carry the new count and the backpack too, not just the state.
    EXPECT_EQ(Value(turned.members)["data"]["daily_bonus_num"].getInt(), 1);
    EXPECT_EQ(Value(turned.members)["tmp_backpack"].size(), 1u);
    EXPECT_EQ(refusal("player.get_daily_bonus_record", {Value(first)}), 10902) << "a card turns once";

    // Together with the first card these make three turns. The fourth card was dealt and is
    // unturned, so its refusal can only come from the limit, which has its own code.
    for (int card = 1; card <= 2; ++card)
        EXPECT_EQ(refusal("player.get_daily_bonus_record",
                          {Value(std::to_string(cards[std::size_t(card)].getInt()))}),
                  0);
    EXPECT_EQ(refusal("player.get_daily_bonus_record", {Value(std::to_string(cards[3].getInt()))}), 10901)
        << "three turns a day";
    EXPECT_EQ(state["tmp_backpack"].size(), 3u);
}

TEST_F(Rewards, ThePushRewardIsTakenOnceInsideItsWindow)
{
    // An hour before noon's moment, at 11:26, the notification can already be seen but not
    // claimed.
    now = kNoon - 3600;
    ASSERT_FALSE(ask("notification.get_current_notification").refusal);
    const std::string id = state["notification"]["id"].getString();
    EXPECT_EQ(refusal("notification.get_notification_reward", {Value(id)}), 10801) << "before the window";

    now = kNoon;
    // A wrong id gets the same code as a claim outside the window.
    EXPECT_EQ(refusal("notification.get_notification_reward", {Value("none")}), 10801);
    EXPECT_EQ(refusal("notification.get_notification_reward", {Value(id)}), 0);
    EXPECT_EQ(state["notification"]["status"].getInt(), 1);
    EXPECT_EQ(state["item"].size(), 1u);
    EXPECT_EQ(refusal("notification.get_notification_reward", {Value(id)}), 10802);
    // Asking again must not build the notification anew with an untaken reward.
    ASSERT_FALSE(ask("notification.get_current_notification").refusal);
    EXPECT_EQ(state["notification"]["status"].getInt(), 1) << "the window keeps that its reward was taken";

    now = kNoon + kDay;
    // The id of the following window comes with today's notification, and the claim works without
    // asking for the new one first.
    const std::string next = state["notification"]["next"]["id"].getString();
    EXPECT_EQ(refusal("notification.get_notification_reward", {Value(next)}), 0) << "the next day's window";
}

TEST_F(Rewards, TheHousesCollectionsFinishItsTaskWhoseRewardIsTakenOnce)
{
    server::addTaskModule(handlers);
    // These two handlers do no work of their own, so any progress seen below comes from the
    // counting.
    handlers.add("house.collect", [](server::Request&) { return server::Reply::ok(); });
    handlers.add("instance.attack", [](server::Request&) {
        // A battle result of 0 is a defeat.
        return server::Reply::ok(
            {{"data", Value::parse(R"({"battle_data": {"base": {"result": {"result": 0}}}})")}});
    });
    // Comes after the handlers are added, so that the counting has them to work with.
    server::countTasksOf(handlers);
    ASSERT_FALSE(ask("task.get_task_list").refusal);
    ASSERT_EQ(state["task"]["list"][0]["id"].getInt(), 1);
    EXPECT_EQ(state["task"]["list"][0]["num"].getString(), "0") << "a task's count is a text";
    EXPECT_EQ(refusal("task.get_task_reward", {Value("1")}), 10401);

    // Three collections meet the first task's target, which turns its status from 0 to 1; taking
    // the reward makes it 2.
    for (int collection = 0; collection < 3; ++collection)
        ASSERT_FALSE(ask("house.collect").refusal);
    ASSERT_FALSE(ask("instance.attack").refusal);
    const Value& list = state["task"]["list"];
    EXPECT_EQ(list[0]["status"].getInt(), 1);
    EXPECT_EQ(list[0]["num"].getString(), "3");
    EXPECT_EQ(list[2]["num"].getString(), "0") << "a lost battle counts nothing";

    EXPECT_EQ(refusal("task.get_task_reward", {Value("1")}), 0);
    EXPECT_EQ(itemCount("3001"), 5);
    EXPECT_EQ(state["task"]["list"][0]["status"].getInt(), 2);
    EXPECT_EQ(refusal("task.get_task_reward", {Value("1")}), 10402);
    ASSERT_FALSE(ask("house.collect").refusal);
    EXPECT_EQ(state["task"]["list"][0]["num"].getString(), "3") << "a claimed task counts no further";
    // An id that no task has gets a code of its own, unlike 10401 for an unfinished task and 10402
    // for a claimed one.
    EXPECT_EQ(refusal("task.get_task_reward", {Value("99")}), 10405);
}

TEST_F(Rewards, AnAchievementStandsWhereTheTownStandsAndALinkIsDoneByItsVisit)
{
    server::addAchievementModule(handlers);
    // Status 0 is still open, 1 is reached and 2 is taken. Progress is read from the town itself:
    // level 5 passes the 3 of "101" and stands at 5 of 10 for "102", with nothing counted
    // beforehand.
    Value all(ask("achievement.get_all").members);
    EXPECT_EQ(all["data"]["101"]["status"].getInt(), 1) << "headquarters 5 has reached level 3";
    EXPECT_EQ(all["data"]["102"]["status"].getInt(), 0);
    EXPECT_EQ(all["data"]["102"]["current_num"].getInt(), 5);
    EXPECT_EQ(all["data"]["102"]["target_num"].getInt(), 10);

    // 10403 refuses what is not reached yet, and 10404 what was already taken.
    EXPECT_EQ(refusal("achievement.bonus", {Value("102")}), 10403);
    EXPECT_EQ(refusal("achievement.bonus", {Value("101")}), 0);
    EXPECT_EQ(itemCount("3001"), 10);
    EXPECT_EQ(refusal("achievement.bonus", {Value("101")}), 10404);
    all = Value(ask("achievement.get_all").members);
    EXPECT_EQ(all["data"]["101"]["status"].getInt(), 2);

    EXPECT_EQ(refusal("achievement.bonus", {Value("401")}), 10403) << "a link not visited";
    EXPECT_EQ(refusal("achievement.complete", {Value("101")}), 10405) << "only a link is completed";
    EXPECT_EQ(refusal("achievement.complete", {Value("401")}), 0);
    EXPECT_EQ(refusal("achievement.bonus", {Value("401")}), 0);
    // A repeated visit is accepted, but it must not turn the taken reward back into an open one.
    EXPECT_EQ(refusal("achievement.complete", {Value("401")}), 0);
    EXPECT_EQ(refusal("achievement.bonus", {Value("401")}), 10404) << "a visit again gives nothing again";
}
