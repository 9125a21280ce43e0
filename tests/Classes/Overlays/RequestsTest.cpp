/*
 * Sends requests from a menu to a game server on the loopback interface and follows them until the
 * reply is handled. Each test sets the server's answer, calls ask(), and then answer() to let the
 * exchange finish and run one frame. In between it can look at the loading overlay or close the
 * menu. The outcome shows in the player's state, the replies that the menu wrote down, and the
 * alert.
 */
#include "Overlays/Components/Requests.h"
#include "Classes/Modules/LoopbackGameServer.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Text/Label.h"
#include "OverlayTest.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"

using namespace loopback;

namespace {

/// A menu that writes down the replies its handler hears.
class TeaHouse : public engine::Layer {
public:
    static TeaHouse* create() { return engine::make<TeaHouse>(); }

    // Stores a copy, so the tests can read the response after the handler has returned.
    void onBrewed(const Reply& reply) { replies.push_back(reply.response); }

    std::vector<Value> replies;
};

/// Menus that ask the game server on the loopback interface.
class RequestsTest : public OverlayTest {
protected:
    RequestsTest()
    {
        writeAlertScenes();
        // ask() covers the menu with a LoadingLayer, which needs this file.
        writeScene("loading.ccbi", R"(<Layer class="LoadingLayer" size="960,640" modal="true"/>)");
        data._userDataServer = Value::parse(R"({"user":{"gold":10,"name":"信长"}})");
        data._stringTable =
            Value::parse(R"({"StringList":{"String":[{"id":"sys_error12","string_sc":"兵力不足"}]}})");
        // The menu has to be in the scene, since a closed one doesn't hear its replies.
        scene()->addChild(menu);
    }

    /// Lets the exchange go through and runs the frame that hands the answer over.
    void answer()
    {
        // The order matters: a frame run before the exchange has ended would have no answer to
        // hand over.
        engine::HttpClient::shared().waitUntilIdle();
        runFrames(1);
    }

    DatModule& data = *DatModule::sharedDatModule();
    GameServer server;
    // Holds on to the menu, so it can still be inspected after a test has taken it out of the
    // scene.
    engine::RefPtr<TeaHouse> menu = TeaHouse::create();
};

TEST_F(RequestsTest, TheOverlayCoversTheMenuUntilTheAnswerIsMergedAndHandled)
{
    server.answerWith(reply(R"({"result":[{"data":{"result":1,"base_data":{"user":{"gold":40}}}}]})"));
    ask(menu.get(), &TeaHouse::onBrewed, "teahouse.brew", {3});

    // No frame has run since ask(), so the overlay must already be there whether or not the server
    // has answered.
    auto* overlay = menu->childByTag<LoadingLayer>(kTagLoading);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->zOrder(), kTagLoading);
    answer();

    EXPECT_FALSE(menu->childByTag(kTagLoading));
    // A call goes out as a list of its name and arguments, inside an outer list.
    EXPECT_EQ(server.received().at(0).toJson(), R"([["teahouse.brew",3]])");
    EXPECT_EQ(data._userDataServer.toJson(), R"({"user":{"gold":40,"name":"信长"}})");
    ASSERT_EQ(menu->replies.size(), 1u);
    // The handler gets the inner "data" object, not the envelope around it, so "result" is the
    // number 1 here.
    EXPECT_EQ(menu->replies[0]["result"].getInt(), 1);
}

TEST_F(RequestsTest, AMenuThatClosedMeanwhileHearsNothingButTheStateIsMerged)
{
    server.answerWith(reply(R"({"result":[{"data":{"result":1,"base_data":{"user":{"gold":40}}}}]})"));
    ask(menu.get(), &TeaHouse::onBrewed, "teahouse.brew");
    // The menu leaves while the request is under way. The new gold is still merged, but the
    // handler stays silent and no alert appears.
    menu->removeFromParent();
    answer();

    EXPECT_EQ(data._userDataServer["user"]["gold"].getInt(), 40);
    EXPECT_TRUE(menu->replies.empty());
    EXPECT_FALSE(menu->childByTag(kTagLoading));
    EXPECT_FALSE(scene()->childByTag(kTagAlert));
}

TEST_F(RequestsTest, ARefusalShowsItsTextOverTheMenusParentAndChangesNothing)
{
    // The 12 in "data" selects the text "sys_error12" from the string table that the fixture set.
    server.answerWith(
        reply(R"({"result":[{"data":{"result":0,"data":12,"base_data":{"user":{"gold":0}}}}]})"));
    ask(menu.get(), &TeaHouse::onBrewed, "teahouse.brew");
    answer();

    EXPECT_FALSE(menu->childByTag(kTagLoading));
    EXPECT_EQ(data._userDataServer["user"]["gold"].getInt(), 10);
    EXPECT_TRUE(menu->replies.empty()) << "the handler hears only of successes";
    // The alert is looked for on the scene, the menu's parent, and not on the menu itself.
    auto* alert = scene()->childByTag<NUIAlert>(kTagAlert);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->zOrder(), kZAlert);
    EXPECT_EQ(dynamic_cast<engine::Label*>(alert->children().at(0).get())->text(), "兵力不足");
}

} // namespace
