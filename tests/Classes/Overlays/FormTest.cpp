/*
 * Checks how a form blocks touches, how it places parts from a style table, and how the HUD stacks
 * its notices. The touch test puts a control beneath the form and one on it and compares their tap
 * counters. The layout test fills DatModule's style table before initWithStyle reads it, and the
 * notice test finds the stack on the HUD by its tag.
 */
#include "Overlays/Components/NUIForm.h"
#include "Overlays/Components/NUIHud.h"

#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;

class FormTest : public EngineTest {
protected:
    ~FormTest() override { DatModule::purgeDatModule(); }

    // The handler keeps a reference to taps, so the counter must outlive every tap on the item.
    // The item goes into a menu of its own, and that menu into the parent.
    engine::MenuItem* itemAt(engine::Node& parent, Vec2 at, int& taps)
    {
        auto* menu = engine::Menu::create();
        auto* item = engine::MenuItem::create([&taps](engine::Node*) { ++taps; });
        item->setContentSize({100, 100});
        item->setPosition(at);
        menu->addChild(item);
        parent.addChild(menu);
        return item;
    }
};

TEST_F(FormTest, AnOpenFormTakesEveryTouchButLetsItsOwnControlsWork)
{
    int beneath = 0, inside = 0;
    itemAt(*scene(), {100, 100}, beneath);
    auto* form = engine::make<NUIForm>();
    scene()->addChild(form);
    itemAt(*form, {500, 300}, inside);

    tap({100, 100});
    tap({500, 300});
    EXPECT_EQ(beneath, 0);
    EXPECT_EQ(inside, 1);

    // After closing, the same tap gets through. The count of 1 also shows that the earlier tap was
    // dropped and not delivered late.
    form->onBtnClose();
    tap({100, 100});
    EXPECT_EQ(beneath, 1);
}

TEST_F(FormTest, LaysPartsOutFromAStyleMeasuredDownFromTheAnchor)
{
    writeFile("dot.png", engine::Image::filled(8, 8, {255, 0, 0, 255}).encodePng());
    // An anchor y of 1 makes the top edge the origin, and a part's y counts downward from it.
    // "gap" has a type that yields no child, and "ok" has no position.
    DatModule::sharedDatModule()->_styleTable = JsonBox::Value::parse(R"({"base": {"bag": {
        "base": {"anchor": {"x": 0, "y": 1}, "size": {"w": 480, "h": 320}, "parts": ["seal", "gap", "ok"]},
        "seal": {"type": 1, "idx": 3, "img": "dot.png", "position": {"x": 100, "y": 40}},
        "gap": {"type": 3, "idx": 4, "img": "dot.png"},
        "ok": {"type": 2, "idx": 5, "img": "dot.png", "anchor": {"x": 0.5, "y": 0.5}}}}})");
    auto* form = engine::make<NUIForm>();
    // The scale is set before the style is read, as the expected positions below already contain
    // it.
    form->setGlobalScale(0.5f);
    form->initWithStyle("bag");

    EXPECT_EQ(form->position(), (Vec2{0, 0})) << "the style gives no position";
    ASSERT_TRUE(form->childByTag(3));
    // The height is 320 * 0.5 = 160, so the part lies at x = 100 * 0.5 = 50 and y = 160 - 40 * 0.5
    // = 140.
    EXPECT_EQ(form->childByTag(3)->position(), (Vec2{50, 140}));
    EXPECT_EQ(form->childByTag(3)->anchor(), (Vec2{0, 1}));
    EXPECT_FALSE(form->childByTag(4));
    ASSERT_TRUE(dynamic_cast<engine::MenuItem*>(form->childByTag(5)));
    // With no position given, the part sits on the origin itself: x 0 and the scaled height of
    // 160.
    EXPECT_EQ(form->childByTag(5)->position(), (Vec2{0, 160}));
}

TEST_F(FormTest, NoticesStackUpwardAndAFreshStackStartsOnceTheyHaveFaded)
{
    auto* hud = engine::make<NUIHud>();
    scene()->addChild(hud);
    // Looked up anew at each use, since the HUD may have started another stack in the meantime.
    auto stack = [&] { return hud->childByTag(1002); };
    for (const char* notice : {"收获粮草", "兵营升级", "新的信件"})
        hud->showSplashText(notice);
    ASSERT_EQ(stack()->children().size(), 3u);
    // World coordinates count in a shift of the stack itself; the last child is the latest notice.
    const float newest = stack()->convertToWorld(stack()->children().back()->position()).y;
    const float oldest = stack()->convertToWorld(stack()->children().front()->position()).y;
    EXPECT_GT(oldest, newest);

    runFor(6);
    hud->showSplashText("城防加固");
    EXPECT_EQ(stack()->children().size(), 1u);

    // The one notice present plus 100 more makes 101, so a stack of exactly 100 still takes
    // another line. No frame runs in this loop, so nothing fades meanwhile.
    for (int i = 0; i < 100; ++i)
        hud->showSplashText("传令");
    ASSERT_EQ(stack()->children().size(), 101u);
    hud->showSplashText("最后一条");
    EXPECT_EQ(stack()->children().size(), 1u) << "a stack of more than a hundred lines is emptied";
}

} // namespace
