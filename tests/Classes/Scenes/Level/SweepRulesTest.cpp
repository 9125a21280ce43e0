/*
 * Checks the text of a sweep's result rows and the questions asked before a sweep goes out. The
 * level and stage tests put a player's state into the shared DatModule, then pass a list of checks
 * through a sweep::Gate that agrees to every question. The recorded pairs of text and tag show
 * which checks spoke and in what order, and `sent` shows whether the gate got to its end. The
 * state must be in place before the checks run, since the questions depend on it.
 */
#include "Modules/DatModule.h"
#include "Scenes/Level/Layers/Menus/Sweep/SweepShared.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

/// Texts that show which string and which values a question or row was made of.
const char* const kStrings = R"({"StringList": {"String": [
    {"ID": "item_hint_106", "string_sc": "bag full"},
    {"ID": "item_hint_153", "string_sc": "energy %d"},
    {"ID": "item_hint_154", "string_sc": "population %d"},
    {"ID": "item_hint_155", "string_sc": "free used"},
    {"ID": "item_hint_158", "string_sc": "ten rounds"},
    {"ID": "item_hint_301", "string_sc": "%d won %s x%d"},
    {"ID": "item_hint_302", "string_sc": "%d won"},
    {"ID": "item_hint_303", "string_sc": "%d not cleared"},
    {"ID": "item_hint_304", "string_sc": "%d no energy"},
    {"ID": "item_hint_305", "string_sc": "%d bag full"},
    {"ID": "item_hint_306", "string_sc": "%d failed"},
    {"ID": "town_error003", "string_sc": "no gold"}]}})";

class SweepRules : public testing::Test {
protected:
    SweepRules()
    {
        DatModule& data = *DatModule::sharedDatModule();
        data.setPostfix("_sc");
        data._stringTable = Value::parse(kStrings);
        // Item 9 has format signs for a name, so a row text that used the name as a format string
        // would show up.
        data._itemTable = Value::parse(
            R"({"base": {"base": [{"id": "3001", "name_sc": "rice ball"}, {"id": "9", "name_sc": "%s%d"}]}})");
        player(R"({"population": 100, "energy": 20, "gold": 100, "bag": 5})", 1, 3, 0);
    }
    ~SweepRules() override { DatModule::purgeDatModule(); }

    // Replaces the whole server state, so nothing from an earlier call in the same test is left
    // over.
    static void player(const char* user, int current, int free, int items)
    {
        Value& state = DatModule::sharedDatModule()->_userDataServer;
        state = Value();
        state.member("user") = Value::parse(user);
        state.member("sweep").member("current") = current;
        state.member("sweep").member("free") = free;
        // Each item gets its own key, ending in 10, 11 and so on; with a bag of 5, five items fill
        // it.
        for (int i = 0; i < items; ++i)
            state.member("item").member("1i00000000000000000000" + std::to_string(10 + i)).member("num") = 1;
    }

    /// Runs the checks, agreeing to every question; what was asked, and whether the sweep went out.
    std::vector<std::pair<std::string, int>> run(std::vector<sweep::Check> checks, int bagTag)
    {
        std::vector<std::pair<std::string, int>> asked;
        sent = false;
        sweep::Gate gate(
            std::move(checks), bagTag, [this] { sent = true; },
            [&asked](const std::string& question, int tag, std::function<void()> onConfirm) {
                // Noted before it is confirmed, because confirming leads on to the next question
                // inside this call; noted afterwards, the list would come out reversed.
                asked.emplace_back(question, tag);
                onConfirm();
            });
        gate.run();
        return asked;
    }

    bool sent = false;
};

using Asked = std::vector<std::pair<std::string, int>>;

} // namespace

TEST_F(SweepRules, RowTextsByOutcome)
{
    // A won row names an item only when `iid` is neither empty nor "0". The unknown item 404
    // leaves an empty name and so two spaces, and a `stat` outside 0 to 3 reads as failed.
    const struct {
        const char* row;
        const char* text;
    } cases[] = {
        {R"({"stat": 0, "iid": "3001", "num": 2})", "4 won rice ball x2"},
        {R"({"stat": 0, "iid": "0", "num": 0})", "4 won"},
        {R"({"stat": 0, "iid": ""})", "4 won"},
        {R"({"stat": 1})", "4 not cleared"},
        {R"({"stat": 2})", "4 no energy"},
        {R"({"stat": 3})", "4 bag full"},
        {R"({"stat": 7})", "4 failed"},
        {R"({"stat": -1})", "4 failed"},
        {R"({"stat": 0, "iid": "9", "num": 1})", "4 won %s%d x1"},
        {R"({"stat": 0, "iid": "404", "num": 1})", "4 won  x1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sweep::rowText(Value::parse(c.row), 4), c.text) << c.row;
}

TEST_F(SweepRules, LevelSweepAsksInOrderAndGoldOnlyAfterTheFreeSweeps)
{
    // Three of three used is not yet past the free sweeps.
    player(R"({"population": 100, "energy": 20, "gold": 0, "bag": 5})", 3, 3, 0);
    EXPECT_EQ(run(sweep::levelChecks(10, 6), sweep::kTagLevelBag), Asked{});
    EXPECT_TRUE(sent);

    player(R"({"population": 100, "energy": 5, "gold": 14, "bag": 5})", 4, 3, 5);
    // Energy 5 is below 8, sweep 4 is past the 3 free ones, gold 14 is too little and 5 items fill
    // the bag, so four questions follow. Gold and bag share a tag here; only the text tells them
    // apart.
    EXPECT_EQ(run(sweep::levelChecks(10, 8), sweep::kTagLevelBag),
              (Asked{{"energy 8", 2}, {"free used", 3}, {"##C(0,0,0)##no gold", 4}, {"bag full", 4}}));
    EXPECT_TRUE(sent);

    player(R"({"population": 9, "energy": 20, "gold": 14, "bag": 5})", 0, 3, 0);
    EXPECT_EQ(run(sweep::levelChecks(10, 8), sweep::kTagLevelBag), (Asked{{"population 10", 1}}));
}

TEST_F(SweepRules, StageSweepShortOfGoldGoesOutAtOnceUnlessWarnedBefore)
{
    // Enough energy, too little gold: sent without the bag's question, though the bag is full.
    player(R"({"population": 100, "energy": 20, "gold": 10, "bag": 5})", 0, 0, 5);
    EXPECT_EQ(run(sweep::stageChecks(0, 5, 25, "item_hint_157"), sweep::kTagStageBag), Asked{});
    EXPECT_TRUE(sent);

    // Ten rounds on 8 energy: asked, then sent with gold to spare and room in the bag.
    player(R"({"population": 100, "energy": 8, "gold": 60, "bag": 5})", 0, 0, 1);
    EXPECT_EQ(run(sweep::stageChecks(0, 10, 50, "item_hint_158"), sweep::kTagStageBag),
              (Asked{{"energy 10", 2}}));
    EXPECT_TRUE(sent);

    player(R"({"population": 100, "energy": 8, "gold": 40, "bag": 5})", 0, 0, 1);
    // Gold 40 is below 50, and as the energy question came first, the shortage is now asked about
    // too, with the text passed to stageChecks.
    EXPECT_EQ(run(sweep::stageChecks(0, 10, 50, "item_hint_158"), sweep::kTagStageBag),
              (Asked{{"energy 10", 2}, {"ten rounds", 3}}));

    player(R"({"population": 1, "energy": 20, "gold": 40, "bag": 5})", 0, 0, 5);
    // Energy suffices here, so only the population question comes first; the gold shortage then
    // shows item_hint_155 and not the text passed in.
    EXPECT_EQ(run(sweep::stageChecks(30, 10, 50, "item_hint_158"), sweep::kTagStageBag),
              (Asked{{"population 30", 1}, {"free used", 3}, {"bag full", 3}}));
    EXPECT_TRUE(sent);
}
