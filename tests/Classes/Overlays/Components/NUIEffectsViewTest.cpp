/*
 * Plays a one-sprite animation through NUIEffectsView and checks how tags are handed out, freed
 * and guarded. The fixture writes the sheet and animation files, puts one row in DatModule's
 * effects table, and gives the view a separate layer to play on. Tests start effects through
 * play() and then look them up on that layer by the returned tag. Time moves on when a test calls
 * runFor(), so the state between two calls is fixed.
 */
#include "Overlays/Components/NUIEffectsView.h"
#include "Engine/Drawing/Image.h"
#include "Modules/DatModule.h"
#include "others/Hierarchies/HierarchiesSprite.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr int kFirst = NUIEffectsView::kFirstEffectTag;

class NUIEffectsViewTest : public EngineTest {
protected:
    NUIEffectsViewTest()
    {
        writeFile("ui/programmable.png", Image::filled(2, 2, {}).encodePng());
        writeFile(
            "ui/programmable.plist",
            R"(<Sheet texture="programmable.png" scale="2"><Frame name="ui__app__dummy.png" rect="0,0,2,2"/></Sheet>)");
        // The image is exactly as large as the one sprite cut from it, so the sheet needs no
        // padding.
        writeFile("download/anim/fx.png", Image::filled(4, 4, {255, 0, 0, 255}).encodePng());
        writeFile(
            "download/anim/fx.sprites",
            R"(<img name="fx.png" w="4" h="4"><definitions><spr name="dot" x="0" y="0" w="4" h="4"/></definitions></img>)");
        const std::string element =
            R"(<Element symbolIndex="0" x="0" y="0" anchorX="0" anchorY="0" scaleX="1" scaleY="1" rotation="0" )"
            R"(skewX="0" skewY="0" depth="0" color_alpha_percent="1" color_alpha_amount="0" color_red_percent="1" )"
            R"(color_red_amount="0" color_green_percent="1" color_green_amount="0" color_blue_percent="1" color_blue_amount="0"/>)";
        // Frames 0 to 9 at a frame rate of 10 make one run last a second. The waiting times in the
        // tests are chosen around that length.
        writeFile(
            "download/anim/fx.hanims",
            R"(<Hierarchies version="1" frameRate="10"><items><Item name="dot" left="0" bottom="0" dyeingPartItemIndex="-1"/></items>)"
            R"(<symbols><Symbol name="dot" defaultItemIndex="0"/></symbols>)"
            R"(<anims><Animation name="play" startFrameIndex="0" endFrameIndex="9" loop="false"/></anims><events/>)"
            R"(<layers><Layer name="l"><KeyFrame id="0" duration="10" isMotion="false">)" +
                element + "</KeyFrame></Layer></layers></Hierarchies>");
        std::string error;
        // The table has to be in place before genDictData gets its address below.
        DatModule::sharedDatModule()->_effectsTable = JsonBox::Value::parse(
            R"({"base": {"base": [{"id": "fx", "spr": "anim/fx.sprites", "ani": "anim/fx.hanims"}]}})",
            &error);
        DatModule::genDictData(&DatModule::sharedDatModule()->_effectsTable);
        base = Layer::create();
        scene()->addChild(base);
        view = NUIEffectsView::create(base);
        scene()->addChild(view);
    }
    // DatModule is shared by the whole process, so the row put into its table must not outlive the
    // test.
    ~NUIEffectsViewTest() override { DatModule::purgeDatModule(); }

    int play(bool loop = false, float delay = 0, const std::string& name = "fx")
    {
        return view->playSwfAnim(name, {100, 100}, 0, "play", loop, 1, false, delay);
    }

    // Effects become children of this layer, not of the view, which is why the tests count and
    // look up children here.
    RefPtr<Layer> base;
    RefPtr<NUIEffectsView> view;
};

TEST_F(NUIEffectsViewTest, ThirtyTwoEffectsPlayAtOnceAndAFinishedOneFreesItsTag)
{
    // Looping effects don't end by themselves, so none gives its tag back while the slots fill up.
    // The tags run from kFirst to kFirst + 31, and the next request gets kNoEffect.
    for (int i = 0; i < NUIEffectsView::kSlots; ++i)
        ASSERT_EQ(play(true), kFirst + i);
    EXPECT_EQ(play(), NUIEffectsView::kNoEffect);
    EXPECT_EQ(base->children().size(), 32u);

    view->stopSwfAnim(kFirst + 3);
    view->stopSwfAnim(kFirst + 7);
    // Both kFirst + 3 and kFirst + 7 are free here, so the result shows which one is preferred.
    EXPECT_EQ(play(), kFirst + 3) << "the lowest free tag";
    // A run takes 1 second, so 1.2 seconds leaves room for its removal.
    runFor(1.2f);
    EXPECT_EQ(base->childByTag(kFirst + 3), nullptr) << "a single run removes itself";
    EXPECT_EQ(play(), kFirst + 3);
    view->stopAllEffects();
    EXPECT_TRUE(base->children().empty());
    EXPECT_EQ(view->playingCount(), 0);
}

TEST_F(NUIEffectsViewTest, DelaysPopInAndUnknownNames)
{
    // Were the delay of 2 seconds obeyed, the effect would still stand at frame 0 after half a
    // second.
    const int looping = play(true, 2);
    runFor(0.5f);
    EXPECT_GT(base->childByTag<HierarchiesSprite>(looping)->currentFrameIndex(), 0u)
        << "a loop ignores the delay";

    const int waiting = play(false, 2, "no-such-effect");
    ASSERT_NE(waiting, NUIEffectsView::kNoEffect) << "an unknown name plays the first row";
    // 1.5 seconds is longer than a whole run but shorter than the delay of 2, so frame 0 means
    // that the effect is still waiting.
    runFor(1.5f);
    EXPECT_EQ(base->childByTag<HierarchiesSprite>(waiting)->currentFrameIndex(), 0u);

    const int popping =
        view->playSwfAnim("fx", {0, 0}, NUIEffectsView::kBlendLighten, "play", true, 2, true, 0);
    Node* effect = base->childByTag(popping);
    // Popping in starts at a tenth of full size in the same call, before a frame has run, and has
    // reached full size 1.1 seconds later.
    EXPECT_FLOAT_EQ(effect->scaleX(), 0.1f);
    runFor(1.1f);
    EXPECT_FLOAT_EQ(effect->scaleX(), 1.0f);
}

TEST_F(NUIEffectsViewTest, OnlyItsOwnTagsStopAnything)
{
    // The base layer's other children keep their places, whatever tag they carry.
    Node* untagged = Node::create();
    Node* tagged = Node::create();
    base->addChild(untagged);
    base->addChild(tagged, 0, 5);
    const int playing = play(true);
    // The tags tried are the "no effect" value, one borne by a foreign child, and the two just
    // outside the range: one below the first and one past the last.
    for (int tag : {NUIEffectsView::kNoEffect, 5, kFirst - 1, kFirst + NUIEffectsView::kSlots})
        view->stopSwfAnim(tag);
    EXPECT_EQ(untagged->parent(), base.get());
    EXPECT_EQ(tagged->parent(), base.get());
    EXPECT_TRUE(base->childByTag(playing));
    EXPECT_EQ(view->playingCount(), 1);
}

TEST_F(NUIEffectsViewTest, ATapStopsTheEffectsOnlyWhenCancellingIsOn)
{
    // The effect loops, so a count of 0 at the end can't come from a run that was simply over.
    play(true);
    tap({300, 300});
    EXPECT_EQ(view->playingCount(), 1);
    view->enableEffectsCancel(true);
    tap({300, 300});
    EXPECT_EQ(view->playingCount(), 0);
}

} // namespace
