/*
 * Sends batches of requests to a server and checks when tutorial.save_progress keeps a step. A
 * save is judged together with the action ahead of it in the batch, so the tests pair it with
 * handlers that succeed or refuse, and also send it alone. Later requests then show what the
 * server really stored.
 */
#include "ServerFixture.h"

using JsonBox::Value;

namespace {

constexpr int kMalformedRequest = 1002;
constexpr int kStepUndone = 10101;

// Refers into the answer, so with a temporary answer the result must be copied or compared within
// the same expression.
const Value& data(const Value& answer, int index)
{
    return answer["result"][index]["data"];
}

} // namespace

// A new lord starts the tutorial with no branch chosen. Each action of the tutorial carries its save in
// its batch; the save stands only when the action went through.
TEST_F(ServerTest, ASaveStandsBehindADoneActionAndNotBehindARefusedOne)
{
    const Value state = data(ask(json(R"([["player.getinfo"]])")), 0);
    EXPECT_EQ(state["tutorial"]["tutorial"], Value(0));
    EXPECT_EQ(state["city"]["temple"]["lv"], Value(-1));
    EXPECT_EQ(state["city"]["church"]["lv"], Value(-1));

    // One handler that succeeds and one that refuses, so the save behind them depends on the
    // outcome alone.
    _server->addHandler("test.act", [](server::Request&) { return server::Reply::ok(); });
    _server->addHandler("test.fail", [](server::Request&) { return server::Reply::refuse(server::ErrorCode::NotEnoughCoin); });
    const Value done = ask(json(R"([["test.act"], ["tutorial.save_progress", {"tutorial": 6}]])"));
    EXPECT_EQ(data(done, 1)["result"], Value(1));
    EXPECT_EQ(data(done, 1)["base_data"], json(R"({"tutorial": {"tutorial": 6}})"));

    const Value refused = ask(json(R"([["test.fail"], ["tutorial.save_progress", {"tutorial": 7}]])"));
    EXPECT_EQ(data(refused, 1)["result"], Value(0));
    EXPECT_EQ(data(refused, 1)["data"], Value(kStepUndone));
    EXPECT_FALSE(data(refused, 1).contains("base_data"));
    // On its own, as the formation editor sends it, a save stands.
    EXPECT_EQ(data(ask(json(R"([["tutorial.save_progress", {"tutorial": 7}]])")), 0)["result"], Value(1));

    // The 7 comes from the lone save and has to outlive the server that took it.
    restart();
    EXPECT_EQ(data(ask(json(R"([["player.getinfo"]])")), 0)["tutorial"]["tutorial"], Value(7));
}

TEST_F(ServerTest, FeatureHelpIsSavedByItsKeyAndOddSavesAreRefused)
{
    const Value seen = ask(json(R"([["tutorial.save_progress", {"dojo": 1}]])"));
    EXPECT_EQ(data(seen, 0)["base_data"]["tutorial"], json(R"({"dojo": 1})"));
    // Each batch breaks one rule: no argument, a step too high or too low, a step as text, two
    // keys at once, a mark other than 1, an unknown key, and an array in place of an object. The
    // state read afterwards shows that none of them left a trace.
    for (const char* batch : {
             R"([["tutorial.save_progress"]])",
             R"([["tutorial.save_progress", {"tutorial": 12}]])",
             R"([["tutorial.save_progress", {"tutorial": -1}]])",
             R"([["tutorial.save_progress", {"tutorial": "3"}]])",
             R"([["tutorial.save_progress", {"tutorial": 3, "dojo": 1}]])",
             R"([["tutorial.save_progress", {"dojo": 2}]])",
             R"([["tutorial.save_progress", {"castle": 1}]])",
             R"([["tutorial.save_progress", [3]]])",
         })
        EXPECT_EQ(data(ask(json(batch)), 0)["data"], Value(kMalformedRequest)) << batch;
    EXPECT_EQ(data(ask(json(R"([["player.getinfo"]])")), 0)["tutorial"], json(R"({"dojo": 1, "tutorial": 0})"));
}
