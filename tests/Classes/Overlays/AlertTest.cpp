#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "OverlayTest.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Overlays/Components/NUITextBox.h"
#include "Overlays/Components/SceneFileHelper.h"

#include <gmock/gmock.h>

using engine::Label;
using testing::AllOf;
using testing::HasSubstr;

namespace {

class AlertTest : public OverlayTest {
protected:
    AlertTest() { writeAlertScenes(); }

    template <class T>
    static std::vector<T*> all(engine::Node& root)
    {
        std::vector<T*> found;
        if (auto* node = dynamic_cast<T*>(&root))
            found.push_back(node);
        for (const auto& child : root.children())
            for (T* node : all<T>(*child))
                found.push_back(node);
        return found;
    }

    static std::string shownTexts(engine::Node& root)
    {
        std::string texts;
        for (Label* label : all<Label>(root))
            texts += label->text();
        return texts;
    }
};

TEST_F(AlertTest, ShowsItsTextAndClosesOnItsButtonAfterTheCallback)
{
    engine::RefPtr<NUIAlert> alert = NUIAlert::createWithText(nullptr, "城门已破", "知道了");
    ASSERT_TRUE(alert);
    scene()->addChild(alert, kZAlert);
    EXPECT_EQ(shownTexts(*alert), "城门已破知道了");

    int calls = 0;
    alert->setTarget([&](NUIAlert* sender) {
        EXPECT_EQ(sender, alert.get());
        EXPECT_TRUE(sender->parent()) << "the callback runs before the alert closes";
        ++calls;
    });
    tap(kOkAt);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(alert->parent());

    engine::RefPtr<NUIAlert> plain = NUIAlert::createWithText(nullptr, "无事", "好");
    scene()->addChild(plain);
    tap(kOkAt);
    EXPECT_FALSE(plain->parent());
}

TEST_F(AlertTest, ATapOnTheAlertReachesNothingBeneathIt)
{
    int taps = 0;
    auto* menu = engine::Menu::create();
    auto* beneath = engine::MenuItem::create([&](engine::Node*) { ++taps; });
    beneath->setContentSize({200, 100});
    beneath->setPosition({200, 500});
    menu->addChild(beneath);
    scene()->addChild(menu);
    tap({200, 500});
    ASSERT_EQ(taps, 1);

    engine::RefPtr<NUIAlert> alert = NUIAlert::createWithText(nullptr, "请稍后再试", "好");
    scene()->addChild(alert, kZAlert);
    tap({200, 500});
    EXPECT_EQ(taps, 1) << "the tap went through the alert";
    EXPECT_TRUE(alert->parent());
}

TEST_F(AlertTest, AMissingMemberFiresTheAssertionAndTheAlertStillWorks)
{
    writeScene("alert.ccbi", R"(<Layer class="NUIAlert" size="960,640">
  <Menu><MenuItemImage member="m_pMenuItemButtonOK" size="160,56" at="600,200"/></Menu>
</Layer>)");
    engine::RefPtr<NUIAlert> alert = NUIAlert::createWithText(nullptr, "无字", "好");
    ASSERT_TRUE(alert);
    const auto warnings = takeWarnings();
    ASSERT_EQ(warnings.size(), 2u);
    for (const std::string& warning : warnings)
        EXPECT_THAT(warning, AllOf(HasSubstr("Assert error"), HasSubstr("NUIAlert::bind")));
    scene()->addChild(alert);
    tap(kOkAt);
    EXPECT_FALSE(alert->parent());
}

TEST_F(AlertTest, AViewWrapsItsMessageInsideTheAreaAndShowsItWhole)
{
    const std::string message = "##C(0,0,0)##若要加急，须再花费##C(255,255,255)##120金币##C(0,0,0)##，"
                                "信使将连夜赶路，明日清晨便可抵达松风关。";
    NUIAlertView* view = NUIAlertView::create(nullptr, message);
    ASSERT_TRUE(view);
    NUITextBox* box = all<NUITextBox>(*view).at(0);
    const float width = box->parent()->contentSize().width;
    EXPECT_EQ(box->position(), (engine::Vec2{0, box->parent()->contentSize().height}));
    std::string shown;
    float lowest = 0;
    for (Label* label : all<Label>(*box)) {
        shown += label->text();
        EXPECT_LE(label->position().x + label->contentSize().width, width + label->contentSize().width);
        lowest = std::min(lowest, label->position().y);
    }
    EXPECT_EQ(shown, "若要加急，须再花费120金币，信使将连夜赶路，明日清晨便可抵达松风关。");
    EXPECT_LT(lowest, 0) << "the message takes more than one line";
}

TEST_F(AlertTest, ConfirmingClicksAndCallsBackCancellingOnlyCallsBack)
{
    std::string heard;
    engine::RefPtr<NUIAlertView> view = NUIAlertView::create(nullptr, "确定出阵？", std::string("出阵"));
    view->setTarget([&](NUIAlertView*) { heard += "ok "; });
    view->setTargetCancel([&](NUIAlertView*) { heard += "cancel "; });
    scene()->addChild(view);
    EXPECT_THAT(shownTexts(*view), HasSubstr("取消出阵")) << "a caption left out keeps the file's";
    tap(kCancelAt);
    EXPECT_EQ(heard, "cancel ");
    EXPECT_FALSE(view->parent());

    engine::RefPtr<NUIAlertView> again = NUIAlertView::create(nullptr, "确定出阵？");
    again->setTarget([&](NUIAlertView*) { heard += "ok "; });
    scene()->addChild(again);
    tap(kOkAt);
    EXPECT_EQ(heard, "cancel ok ");
    EXPECT_FALSE(again->parent());
}

TEST_F(AlertTest, AConfirmationGoesOverItsMenuAndForgetsAMenuThatHasDied)
{
    engine::RefPtr<engine::Node> menu = engine::Node::create();
    scene()->addChild(menu, 5);
    int confirmed = 0;
    engine::RefPtr<NUIAlertView> view = confirm(
        menu, "花费30金币？", [&](NUIAlertView*) { ++confirmed; }, 7);
    EXPECT_EQ(view->parent(), scene());
    EXPECT_EQ(view->zOrder(), kZAlert);
    EXPECT_EQ(view->tag(), 7);

    menu->removeFromParent();
    menu = nullptr;
    runFrames(1);
    tap(kOkAt);
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(view->parent());
}

TEST_F(AlertTest, AnAlertOnAMenuCentredInAWiderWindowStandsInTheMiddleOfTheWindow)
{
    engine::Director& director = engine::Director::shared();
    const engine::Size before = director.windowSize();
    // The scenes are laid out 960 wide.
    director.setDesignSize({1160, 640});
    engine::RefPtr<engine::Node> menu = engine::Node::create();
    SceneFileHelper::alignCenter(menu);
    scene()->addChild(menu);
    NUIAlert* onMenu = showAlertOn(menu, "营中无人");
    NUIAlert* onScene = showAlertOn(scene(), "营中无人");
    director.setDesignSize(before);
    ASSERT_TRUE(onMenu && onScene);
    EXPECT_EQ(menu->position(), (engine::Vec2{100, 0}));
    EXPECT_EQ(onMenu->convertToWorld({}), (engine::Vec2{100, 0})) << "not moved over twice";
    EXPECT_EQ(onScene->convertToWorld({}), (engine::Vec2{100, 0}));
}

} // namespace
