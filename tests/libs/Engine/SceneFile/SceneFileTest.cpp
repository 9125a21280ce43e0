/*
 * Writes small XML texts to disk, opens them as scene files and checks the tree, bindings,
 * templates, timelines and warnings that result. The fixture's show() writes, reads and adds the
 * tree to the scene, leaving the path in _path for tests that read the file again or look for its
 * name in a warning. Shop is the class that file roots are bound to, and its loader is registered
 * before each test. Templates are files under ui/kit, written before the text that uses them is
 * shown.
 */
#include "Engine/SceneFile/SceneFile.h"

#include "Engine/Controls/ControlButton.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Controls/Slider.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Text/Label.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Records what the file does to it. Binding comes before onLoaded(), which can therefore tell
// whether the price was filled in.
class Shop : public Layer, public Bindable {
public:
    RefPtr<Label> price;
    RefPtr<Node> badge;
    std::vector<std::string> events;
    float discount = 0;

private:
    void bind(Binder& file) override
    {
        file.member("price", price);
        // Unlike the price, a badge missing from the file causes no warning.
        file.optionalMember("badge", badge);
        file.button("onBuy", &Shop::onBuy);
        file.button("onPick", &Shop::onPick);
    }
    void onLoaded() override { events.push_back(price ? "loaded" : "loaded without price"); }
    void onBuy() { events.push_back("buy"); }
    void onPick(MenuItem* sender) { events.push_back("pick " + std::to_string(sender->tag())); }
};

class ShopLoader : public LoaderFor<Shop, ShopLoader> {
    bool setCustomProperty(Shop& shop, const Property& property) const override
    {
        // False tells the caller that the attribute was not taken here.
        if (property.name != "discount")
            return false;
        shop.discount = property.number();
        return true;
    }
};

class SceneFileTest : public EngineTest {
protected:
    SceneFileTest() { LoaderLibrary::shared().registerLoader("Shop", ShopLoader::loader()); }

    /// Writes the text as a new file, reads it and shows its tree.
    SceneFile show(std::string_view xml, Ref* owner = nullptr)
    {
        // A path that was read before can be answered without its file, so each text needs a new
        // name. Counting starts at 1 in each test, and some tests expect "1.ccbi".
        _path = "ui/" + std::to_string(++_files) + ".ccbi";
        writeFile(_path, xml);
        // Percentages on the root are taken from this 960 by 640 area.
        const SceneFile file = readSceneFile(_path, owner, LoaderLibrary::shared(), {960, 640});
        // The root is null for unreadable text, and the fault tests rely on this call adding no
        // warning of its own.
        scene()->addChild(file.root);
        return file;
    }

    // The shop comes out 480 by 600: half of 960, and 640 less 40. The cast to a reference throws
    // if the root is of another class.
    Shop& showShop()
    {
        return dynamic_cast<Shop&>(*show(R"(
            <Layer class="Shop" discount="0.25" size="50%,100%-40">
              <Label member="price" text="十两" at="50%,100%-20" color="#C8402F"/>
              <Label member="unknownToTheClass"/>
              <ControlButton selector="onBuy" at="100,100" size="80,40"/>
              <Menu><MenuItem selector="onPick" tag="7" at="300,100" size="80,40"/></Menu>
            </Layer>)")
                                        .root);
    }

    std::string _path;
    int _files = 0;
};

TEST_F(SceneFileTest, BindsMembersButtonsAndCustomPropertiesToTheRoot)
{
    Shop& shop = showShop();
    tap({100, 100});
    tap({300, 100});

    EXPECT_THAT(shop.events, ElementsAre("loaded", "buy", "pick 7"));
    EXPECT_EQ(shop.discount, 0.25f);
    EXPECT_EQ(shop.names().file, "1.ccbi");
    EXPECT_EQ(shop.price->names().member, "price");
    EXPECT_EQ(shop.price->text(), "十两");
    // Half of the shop's 480 is 240, and its height of 600 less 20 is 580.
    EXPECT_EQ(shop.price->position(), (Vec2{240, 580}));
    EXPECT_EQ(shop.price->color(), (Color{0xC8, 0x40, 0x2F}));
}

TEST_F(SceneFileTest, AnOwnerGainsWhatARowOffersAndItsButtonsDieWithIt)
{
    Shop& shop = showShop();
    const WeakPtr<Shop> alive = &shop;
    // The "owner." prefix sends the binding to the shop passed in, not to the root of this row.
    Node* row = show(R"(<Node member="owner.badge">
                          <ControlButton selector="owner.onBuy" at="700,300" size="80,40"/>
                        </Node>)",
                     &shop)
                    .root;
    tap({700, 300});
    EXPECT_THAT(shop.events, ElementsAre("loaded", "buy"));
    EXPECT_EQ(shop.badge, row);
    // Binding a second file to the shop leaves what the first one filled in.
    EXPECT_TRUE(shop.price);

    shop.removeFromParent();
    runFrames(1);
    // From here on the shop reference dangles, so its events can no longer be read.
    ASSERT_FALSE(alive);
    // The row is still in the scene, but its button's target is gone; the tap must simply do
    // nothing.
    tap({700, 300});
}

TEST_F(SceneFileTest, AMemberThatIsMissingOrOfTheWrongKindAssertsAndStaysEmpty)
{
    for (const char* xml :
         {R"(<Layer class="Shop"/>)", R"(<Layer class="Shop"><Node member="price"/></Layer>)"}) {
        EXPECT_THAT(dynamic_cast<Shop&>(*show(xml).root).events, ElementsAre("loaded without price"));
        // The warning names the source file and function that asked for the member, here
        // Shop::bind.
        EXPECT_THAT(takeWarnings(), ElementsAre(AllOf(HasSubstr("SceneFileTest.cpp"), HasSubstr("bind"))));
    }
}

TEST_F(SceneFileTest, APrivateLibraryKnowsOnlyItsOwnClasses)
{
    showShop();
    // The file at _path is the one showShop() wrote; the new library has no loader registered for
    // its root class.
    EXPECT_FALSE(readSceneFile(_path, nullptr, *LoaderLibrary::create(), {}).root);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("\"Shop\"")));
}

TEST_F(SceneFileTest, ASecondOpeningNeedsNoFileAndGivesATreeOfItsOwn)
{
    Shop& first = showShop();
    // With the file gone, the second reading has to come from what the first one kept.
    std::filesystem::remove(folder() / _path);
    auto* second =
        dynamic_cast<Shop*>(readSceneFile(_path, nullptr, LoaderLibrary::shared(), {960, 640}).root);
    ASSERT_TRUE(second);
    // What is kept is not the tree itself: each reading builds new nodes.
    EXPECT_NE(second->price, first.price);
}

TEST_F(SceneFileTest, NoTapFallsThroughAModalRoot)
{
    Shop& shop = showShop();
    Node* dialog = show(R"(<Layer modal="true"/>)").root;
    tap({100, 100});
    dialog->removeFromParent();
    tap({300, 100});
    // "buy" is missing because the dialog covered the first tap; the second came after its
    // removal.
    EXPECT_THAT(shop.events, ElementsAre("loaded", "pick 7"));
}

TEST_F(SceneFileTest, TemplatesTakeParametersAndStylesAndAddNoLevel)
{
    writeFile(
        "ui/kit/styles.xml",
        R"(<Styles><Color name="red" value="#FF0000"/><Style name="big" fontSize="40" color="red"/></Styles>)");
    // The attributes on Template declare its parameters and their defaults. An empty note makes
    // the "if" fail, which drops the second label.
    writeFile("ui/kit/Card.xml", R"(<Template title="" note="">
          <Node size="100,50" tag="1">
            <Label tag="2" text="「{title}」" style="big" fontSize="30" at="50%,50%"/>
            <Label if="{note}" tag="3" text="{note}"/>
          </Node></Template>)");
    writeFile("ui/kit/TeaCard.xml", R"(<Template><Card title="茶" tag="4"/></Template>)");
    // The inner card becomes a child of the outer one's node, and its tag 5 replaces the 4 set
    // inside TeaCard.
    Node* root = show(R"(<Node><TeaCard size="200,80"><TeaCard tag="5" note="新"/></TeaCard></Node>)").root;

    Node* card = root->childByTag(4);
    // Tag 4 is found directly under the root although two templates lie between, as neither adds a
    // node of its own.
    ASSERT_TRUE(card);
    const auto* title = card->childByTag<Label>(2);
    EXPECT_EQ(title->text(), "「茶」");
    // The size given by the user, 200 by 80, replaces the template's 100 by 50 before the
    // percentages are worked out.
    EXPECT_EQ(title->position(), (Vec2{100, 40}));
    // The label's own fontSize of 30 beats the 40 from its style, while the colour still comes
    // from the style.
    EXPECT_EQ(title->fontSize(), 30);
    EXPECT_EQ(title->color(), (Color{255, 0, 0}));
    EXPECT_FALSE(card->childByTag(3));
    EXPECT_EQ(card->childByTag(5)->childByTag(3)->shownText(), "新");
}

TEST_F(SceneFileTest, AttributesTakeEffectWhateverTheirOrderAndSheetsAreLoadedAgainAfterAPurge)
{
    constexpr Rgba kRed{255, 0, 0, 255};
    writeFile("red.png", Image::filled(16, 16, kRed).encodePng());
    writeFile("red.plist", R"(<Sheet texture="red.png"><Frame name="dot" rect="0,0,8,8"/></Sheet>)");
    // Several attributes stand before the ones they depend on, such as stretch before image, value
    // before maximum and fontColor before text.
    const Node& root = *show(R"(
        <Node sheet="red.plist" size="400,400">
          <Sprite tag="1" stretch="50%,32" at="200,200" image="red.png"/>
          <SliderControl tag="2" value="30" maximum="50" size="50%,8" track="dot" fill="dot" thumb="dot"/>
          <ControlButton tag="3" fontColor="#0000FF" text="茶" size="90,40" fontSize="30" normal="dot"/>
          <MenuItemLabel tag="4" text="煮茶" fontSize="30"/>
          <MenuItemImage tag="5" size="60,20"><NineSlice as="normal" image="dot" size="100%,100%"/></MenuItemImage>
          <ParticleEmitter image="dot" life="1,0.5" startTint="#FFFFFF,128" blend="add"/>
          <TextView size="100,60" text="敬启"/>
        </Node>)")
                            .root;

    // The image is 16 wide, so a point 90 to the right of the sprite's position is red only if the
    // stretch to 200 by 32 took effect.
    EXPECT_EQ(pixelAt({290, 210}), kRed);
    EXPECT_EQ(root.childByTag<Slider>(2)->value(), 30);
    EXPECT_EQ(root.childByTag(2)->contentSize(), (Size{200, 8}));
    EXPECT_EQ(root.childByTag<ControlButton>(3)->titleLabel()->color(), (Color{0, 0, 255}));
    EXPECT_EQ(root.childByTag<ControlButton>(3)->titleLabel()->fontSize(), 30);
    EXPECT_EQ(root.childByTag(4)->contentSize(), Label::measure("煮茶", 30));
    // The image's 100% refers to the item's 60 by 20.
    EXPECT_EQ(root.childByTag<MenuItemImage>(5)->normalImage()->contentSize(), (Size{60, 20}));

    SpriteFrameCache::shared().purgeAll();
    // The purge dropped the frames, so this reading has to load the sheet again for the slider's
    // "dot".
    EXPECT_TRUE(readSceneFile(_path, nullptr, LoaderLibrary::shared(), {}).root->childByTag(2));
}

// "in" lasts 2 s, up to its last key, and then hands over to "rest", which has no keys and so
// states its duration. A track without a node animates the root.
constexpr std::string_view kAnimated = R"(
    <Node>
      <Node id="flag" tag="1" at="9,9"/>
      <Timeline name="in" autoplay="true" next="rest">
        <Track node="flag" property="at">
          <Key time="0" value="0,0"/><Key time="1" value="100,0"/><Key time="2" value="100,100" ease="in"/>
        </Track>
        <Track property="visible"><Key time="0" value="false"/><Key time="1" value="true"/></Track>
      </Timeline>
      <Timeline name="rest" duration="1"/>
      <Timeline name="out">
        <Track property="opacity"><Key time="0" value="255"/><Key time="1" value="0"/></Track>
      </Timeline>
    </Node>)";

TEST_F(SceneFileTest, TimelinesAutoplayEaseChainAndComplete)
{
    const SceneFile file = show(kAnimated);
    const Node& flag = *file.root->childByTag(1);
    std::vector<std::string> completed;
    file.timelines->setCompletionHandler([&](const std::string& name) { completed.push_back(name); });
    EXPECT_EQ(Timelines::of(file.root), file.timelines);
    // The first key applies as soon as the file is read, replacing the 9,9 of the node.
    EXPECT_EQ(flag.position(), Vec2{});

    runFor(0.5f);
    EXPECT_NEAR(flag.position().x, 50, 2);
    // Visibility does not blend: it stays false until the key at 1 s.
    EXPECT_FALSE(file.root->isVisible());
    runFor(1);
    // At 1.5 s the second stretch is half done, and easing in squares that: 0.5 * 0.5 * 100 = 25.
    EXPECT_NEAR(flag.position().y, 25, 2);
    EXPECT_TRUE(file.root->isVisible());
    runFor(1);
    EXPECT_EQ(flag.position(), (Vec2{100, 100}));
    // At 2.5 s "in" is over and "rest" runs until 3 s.
    EXPECT_EQ(file.timelines->playing(), "rest");
    runFor(2);
    EXPECT_THAT(completed, ElementsAre("in", "rest"));
    EXPECT_EQ(file.timelines->playing(), "");
}

TEST_F(SceneFileTest, ATimelineGivenByATemplateAnimatesTheNodesOfItsUser)
{
    // The template's own "flag" stays its own: the user's "flag" is the one that moves.
    writeFile("ui/kit/Pennant.xml", R"(<Template><Node><Node id="flag" tag="9"/></Node></Template>)");
    writeFile("ui/kit/Rise.xml", R"(<Template to="100">
          <Timeline name="rise" autoplay="true">
            <Track node="flag" property="at"><Key time="0" value="0,0"/><Key time="1" value="0,{to}"/></Track>
          </Timeline></Template>)");
    Node* root = show(R"(<Node><Pennant tag="2"/><Node id="flag" tag="1"/><Rise to="40"/></Node>)").root;

    runFor(2);
    // The user's "to" of 40 replaces the default of 100.
    EXPECT_EQ(root->childByTag(1)->position(), (Vec2{0, 40}));
    EXPECT_EQ(root->childByTag(2)->childByTag(9)->position(), Vec2{});
}

TEST_F(SceneFileTest, ACompletionHandlerMayPlayOnOrRemoveTheTree)
{
    const SceneFile file = show(kAnimated);
    const WeakPtr<Node> root = file.root;
    std::vector<std::string> completed;
    file.timelines->setCompletionHandler([&](const std::string& name) {
        completed.push_back(name);
        // The second completion removes the tree from inside its own timeline's callback.
        name == "rest" ? file.timelines->play("out") : root->removeFromParent();
    });
    // This cuts off the autoplaying "in", which is why it never reports completion.
    file.timelines->play("rest");
    // The flag that "in" animates goes away, and the timelines must carry on without it.
    file.root->removeChildByTag(1);

    runFor(3);
    EXPECT_THAT(completed, ElementsAre("rest", "out"));
    // The file is still in scope here, so its root pointer does not keep the tree alive.
    EXPECT_FALSE(root);
}

TEST_F(SceneFileTest, EachFaultIsOneWarningWithTheFileAndLine)
{
    writeFile("ui/kit/Sized.xml", R"(<Template width="1"><Node size="{width},1"/></Template>)");
    const struct {
        std::string secondLine;
        std::string complaint;
        // False marks text that cannot be parsed and gives no tree; the other faults still leave a
        // root.
        bool readable = true;
    } cases[] = {
        {"<Node at=1/>", "expected", false},
        {"<Node></Label>", "closing tag", false},
        {"<Pagoda><Node/></Pagoda>", "<Pagoda>"},
        {R"(<Node class="Pagoda"/>)", "\"Pagoda\""},
        {R"(<Node text="a"/>)", "\"text\""},
        {R"(<Node at="1,x"/>)", "1,x"},
        {R"(<Node opacity="256"/>)", "256"},
        {R"(<Node as="pressed"/>)", "pressed"},
        {R"(<Sprite image="lost.png"/>)", "lost.png"},
        {R"(<Label style="loud"/>)", "loud"},
        {R"(<Sized width="wide"/>)", "wide"},
        {R"(<MenuItem selector="owner.onNothing"/>)", "onNothing"},
        {R"(<Timeline name="a" next="b"/>)", "next"},
        {R"(<Timeline name="a"><Track node="ghost" property="at"/></Timeline>)", "ghost"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.secondLine);
        EXPECT_EQ(show("<Layer>\n" + fault.secondLine + "\n</Layer>").root != nullptr, fault.readable);
        // The fault stands on the second line of the shown text, hence ":2:". A bad template
        // argument, as with Sized, is reported where the template is used.
        EXPECT_THAT(takeWarnings(), ElementsAre(AllOf(HasSubstr(_path + ":2:"), HasSubstr(fault.complaint))));
    }
}

TEST_F(SceneFileTest, MissingEmptyAndEndlessFilesGiveNoTree)
{
    EXPECT_FALSE(readSceneFile("ui/none.ccbi", nullptr, LoaderLibrary::shared(), {}).root);
    EXPECT_FALSE(show("").root);
    writeFile("ui/kit/Mirror.xml", "<Template><Mirror/></Template>");
    EXPECT_FALSE(show("<Mirror/>").root);
    // Warnings come in the order of the three readings. The missing file was not opened through
    // show(), so the empty one is number 1.
    EXPECT_THAT(takeWarnings(),
                ElementsAre(HasSubstr("ui/none.ccbi"), HasSubstr("ui/1.ccbi"), HasSubstr("contains itself")));
}

} // namespace
