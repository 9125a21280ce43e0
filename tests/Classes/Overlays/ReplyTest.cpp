/*
 * Checks how a server reply is applied: a success merges its base_data into the player's state and
 * takes the broadcast, while a refusal merges nothing and may show an alert. The fixture starts
 * from a known state and an old broadcast, so that both a change and its absence can be seen.
 * handle() parses a reply and passes it to handleReplyStandard, whose return value tells success
 * from refusal.
 */
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/NetModule.h"
#include "OverlayTest.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/Requests.h"

namespace {

class ReplyTest : public OverlayTest {
protected:
    ReplyTest()
    {
        writeAlertScenes();
        // Two fields, so that a merge of gold alone can be told from a replacement of the whole
        // user.
        data._userDataServer = JsonBox::Value::parse(R"({"user": {"gold": 10, "name": "信长"}})");
        data._backendBroadcast = "旧的公告";
    }

    bool handle(engine::Node* parent, const char* response)
    {
        // Kept in a member because a test also works out the expected error text from it
        // afterwards.
        answer = JsonBox::Value::parse(response);
        return handleReplyStandard(parent, Reply{request, answer});
    }

    DatModule& data = *DatModule::sharedDatModule();
    JsonBox::Value request = JsonBox::Value::parse(R"(["teahouse.brew", 3])");
    JsonBox::Value answer;
};

TEST_F(ReplyTest, ASuccessMergesThePlayerStateAndTakesTheBroadcast)
{
    EXPECT_TRUE(handle(scene(), R"({"result": 1, "base_data": {"user": {"gold": 40}},
                                    "backend_broadcast": "今夜有雨"})"));
    EXPECT_EQ(data._userDataServer["user"]["gold"].getInt(), 40);
    // The reply didn't mention the name, so it must survive the merge.
    EXPECT_EQ(data._userDataServer["user"]["name"].getString(), "信长");
    EXPECT_EQ(data._backendBroadcast.getString(), "今夜有雨");
    EXPECT_FALSE(scene()->childByTag(kTagAlert));
}

TEST_F(ReplyTest, ARefusalShowsItsErrorOverTheParentAndChangesNoState)
{
    // The refusal carries base_data as well, and gold staying at 10 shows that it is ignored.
    EXPECT_FALSE(handle(scene(), R"({"result": 0, "data": 12, "base_data": {"user": {"gold": 0}}})"));
    EXPECT_EQ(data._userDataServer["user"]["gold"].getInt(), 10);
    auto* alert = scene()->childByTag<NUIAlert>(kTagAlert);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->zOrder(), kZAlert);
    const std::string expected = NetModule::getErrorText(answer, DatModuleUtil::getString("item_hint_008"));
    // Child 0 is the alert's label, the first element in the scene file that the fixture writes.
    EXPECT_EQ(dynamic_cast<engine::Label*>(alert->children().at(0).get())->text(), expected);
}

TEST_F(ReplyTest, AFailedTransferKeepsTheBroadcastAndAClosedMenuGetsNoAlert)
{
    // A null parent is allowed: the call still reports failure and just has nowhere to show an
    // alert.
    EXPECT_FALSE(handle(nullptr, R"({"err": -1})"));
    EXPECT_EQ(data._backendBroadcast.getString(), "旧的公告");

    // This node was never added to the scene, so it stands for a menu that has closed.
    auto* gone = engine::Node::create();
    EXPECT_FALSE(handle(gone, R"({"result": 0})"));
    EXPECT_TRUE(gone->children().empty()) << "a parent that is not running gets no alert";
}

TEST_F(ReplyTest, AHandlerThatAsksForExactlyOneMergesALocalValueFirst)
{
    std::vector<std::string> order;
    AskOptions options;
    // With this set, a result of 2 counts as a refusal, and beforeMerge isn't called for it
    // either.
    options.requireResultOne = true;
    options.beforeMerge = [&](const Reply&) {
        order.push_back("local");
        data._userDataServer.member("tutorial") = JsonBox::Value::parse(R"({"tutorial": 4})");
    };
    answer = JsonBox::Value::parse(R"({"result": 2, "base_data": {"user": {"gold": 1}}})");
    EXPECT_FALSE(handleReplyStandard(nullptr, Reply{request, answer}, options)) << "2 is not exactly 1";
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(data._userDataServer["user"]["gold"].getInt(), 10);

    answer = JsonBox::Value::parse(R"({"result": 1, "base_data": {"tutorial": {"tutorial": 3}}})");
    EXPECT_TRUE(handleReplyStandard(nullptr, Reply{request, answer}, options));
    EXPECT_EQ(order.size(), 1u);
    // The local step writes 4 and the reply brings 3. Ending at 3 proves the order; the other way
    // round, 4 would remain.
    EXPECT_EQ(data._userDataServer["tutorial"]["tutorial"].getInt(), 3) << "the server's patch comes after";
}

TEST_F(ReplyTest, ALookedUpTextThatIsMissingGivesWayToTheStandardError)
{
    const JsonBox::Value failed = JsonBox::Value::parse(R"({"err": -1})");
    // No string table is set in this fixture, so the text's id finds nothing and the standard
    // error takes its place.
    EXPECT_EQ(errorTextOr("sys_error-1", failed),
              NetModule::getErrorText(failed, DatModuleUtil::getString("item_hint_008")));
    // Two empty texts would also be equal, so the text is checked for content as well.
    EXPECT_FALSE(errorTextOr("sys_error-1", failed).empty());
}

} // namespace
