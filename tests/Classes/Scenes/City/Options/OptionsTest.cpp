/*
 * Drives the account binding menu and the mail verification form by taps, against a practice
 * server that the fixture starts for each test. The fixture writes the scenes and strings, logs a
 * visitor in through real requests and leaves the replies in DatModule, where the tests also look
 * for results. A tap may start a request whose reply arrives only after settle(), so tests that
 * await an answer call it before checking. Alerts are recognised by short texts that differ for
 * each outcome.
 */
#include "Classes/Overlays/OverlayTest.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Services/CredentialStore.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/LuaLoader.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Scenes/City/Layers/Menus/Options/CMOptions.h"
#include "Scenes/City/Layers/Menus/Options/PlayerInfoComLayer.h"
#include "Scenes/Title/LoginWeb.h"
#include "server/PracticeServer.h"
#include "support/FakeJava.h"

#include <memory>

namespace {

// The member and selector names tie these nodes to CMOptions. The bind button must stay at
// 600,200, where the tests tap, and the other buttons are kept small and apart so that the tap
// cannot reach them.
constexpr const char* kOptionsScene = R"(<Layer class="CMOptions" size="960,640">
  <Node member="m_pNodeOptions"/>
  <Node member="m_pNodeVolumn">
    <Sprite member="m_pSpriteSliderMusic" at="300,500"/>
    <Sprite member="m_pSpriteSliderSound" at="300,440"/>
  </Node>
  <Node member="m_pNodeBind">
    <Label member="m_pLabelUsername" size="200,40" at="600,400"/>
    <Label member="m_pLabelPassword" size="200,40" at="600,340"/>
    <Label member="m_pLabelPasswordConfirm" size="200,40" at="600,280"/>
  </Node>
  <Label member="m_pLabelVersion" at="80,40"/>
  <Menu member="m_pMenuEnterLingQian">
    <MenuItemImage selector="onButtonEnterLingQian" size="100,40" at="100,100">
      <Label member="m_pLabelEnterLingQian" text="wallet"/>
    </MenuItemImage>
  </Menu>
  <Menu size="100%,100%">
    <MenuItemImage selector="onButtonBind" size="100,40" at="600,200"/>
    <MenuItemImage selector="onButtonCredit" size="10,10" at="10,10"/>
    <MenuItemImage selector="onButtonMail" size="10,10" at="30,10"/>
    <MenuItemImage selector="onButtonFaq" size="10,10" at="50,10"/>
    <MenuItemImage selector="onButtonLogout" size="10,10" at="70,10"/>
    <MenuItemImage selector="onButtonCloseForm" size="10,10" at="90,10"/>
  </Menu>
</Layer>)";

// The website label sits inside a node of its own, so its screen position is the sum of several
// offsets; the link test depends on that. The commit button is at 600,200, like the bind button of
// the other scene.
constexpr const char* kVerifyScene = R"(<Layer class="PlayerInfoComLayer" size="960,640">
  <Label member="m_pLabelMail" text="hint" size="300,40" at="480,400"/>
  <Label member="m_pTTFTipsLabel" text="tip" at="480,500"/>
  <Node at="200,100" size="400,60">
    <Label member="m_pWebSiteLabel" text="tavrosk.game" at="200,30"/>
  </Node>
  <Menu size="100%,100%">
    <MenuItemImage member="m_pBtnCommit" selector="onCommitMail" size="100,40" at="600,200"/>
    <MenuItemImage member="m_pBtnClose" selector="onButtonCloseForm" size="100,40" at="300,200"/>
  </Menu>
</Layer>)";

// Each text is different, so that comparing an alert's text also tells which check or reply raised
// it.
constexpr const char* kStrings = R"({"StringList": {"String": [
  {"ID": "globe_accpect", "string_sc": "ok"},
  {"ID": "item_hint_084", "string_sc": "bound"},
  {"ID": "item_hint_085", "string_sc": "not an address"},
  {"ID": "item_hint_091", "string_sc": "no password"},
  {"ID": "item_hint_092", "string_sc": "no address"},
  {"ID": "item_hint_093", "string_sc": "passwords differ"},
  {"ID": "verify_param_null", "string_sc": "missing"},
  {"ID": "verify_user_invalid", "string_sc": "no such player"},
  {"ID": "verify_on_processing", "string_sc": "under way"},
  {"ID": "verify_to_check_email", "string_sc": "check your mail"}
]}})";

// Walks depth first, each child before its own descendants, and leaves out `node` itself. fill()
// relies on this order to match texts to fields. The pointers are not owning and last only as long
// as the tree does.
template <class T>
std::vector<T*> descendants(engine::Node& node)
{
    std::vector<T*> found;
    for (const auto& child : node.children()) {
        if (auto* wanted = dynamic_cast<T*>(child.get()))
            found.push_back(wanted);
        for (T* deeper : descendants<T>(*child))
            found.push_back(deeper);
    }
    return found;
}

/// The text of the alert on `parent`, or "" when none shows.
std::string alertText(engine::Node& parent)
{
    for (NUIAlert* alert : descendants<NUIAlert>(parent))
        for (engine::Label* label : descendants<engine::Label>(*alert))
            if (label->names().member == "m_pLabelText")
                return label->text();
    return {};
}

/// The option menus against a practice server, as a visitor who has logged in.
class OptionsTest : public OverlayTest {
protected:
    // The order of the steps matters: the string file is written before loadStringData reads it,
    // and the server exists before its router address is set and the login requests go out.
    OptionsTest()
    {
        FakeJava& java = FakeJava::install();
        for (const char* text : {"getMacAddress", "getIdfa", "getMachineName", "getAppVersion"})
            java.answer(text, std::string(text) == "getMacAddress" ? "00:1a:2b:3c:4d:5e" : "1.0.0");
        LuaLoader::setGlobalOverride("From_Third_Platform_id", "0");
        LuaLoader::setGlobalOverride("ProtocolType", "");
        writeAlertScenes();
        writeFile("ui/programmable.plist", R"(<Sheet texture="programmable.png" scale="2">
  <Frame name="ui__options__main_1.png" rect="0,0,60,8"/>
  <Frame name="ui__options__main_2.png" rect="0,8,16,16"/>
</Sheet>)");
        engine::Image::filled(64, 32, {200, 160, 60, 255})
            .writePng((folder() / "ui/programmable.png").string());
        writeScene("menu_options.ccbi", kOptionsScene);
        writeScene("menu_user_info.ccbi", kVerifyScene);
        writeScene("loading.ccbi", R"(<Layer class="LoadingLayer" size="960,640"/>)");
        writeFile("json/stringlist.json", kStrings);
        DatModule::sharedDatModule()->loadStringData();
        _server = std::make_unique<server::PracticeServer>(server::PracticeServer::Config{
            (folder() / "practice.sqlite").string(), server::Keys::draw(),
            [] { return std::int64_t(1744000000); }, 1, "new", [](const std::string&) {}});
        LuaLoader::setGlobalOverride("routerURL", _server->routerUrl());
        DatModule& store = *DatModule::sharedDatModule();
        const LoginWeb::Device device = LoginWeb::currentDevice();
        // The router's data is stored before the login request is built. Only its "data" part is
        // kept here, while the login reply is stored whole, so later lookups in _loginData start
        // at "data".
        store._routerData = exchange(LoginWeb::routerRequest(device)).body["data"];
        store._loginData = exchange(LoginWeb::visitorLogin(device)).body;
        // Starts as true so that a successful binding can be seen to turn it false.
        store._visitorData.member("is_visitor") = true;
        store._selectedServer = store._loginData["data"]["game_server"][0];
        // The game session that proves to the login pages which player this is.
        const std::string uid = store._loginData["data"]["player_data"]["uid"].getString();
        store._gameServerSession = JsonBox::Object{{"data", JsonBox::Object{{"sid", _server->openSession(uid)}}}};
    }

    LoginWeb::Reply exchange(LoginWeb::Post post)
    {
        // The callback writes into this local by reference, so the reply must have been delivered
        // before the function returns; settle() sees to that.
        LoginWeb::Reply got;
        LoginWeb::send(std::move(post), [&](const LoginWeb::Reply& reply) { got = reply; });
        settle();
        return got;
    }

    // Waits for the network first and then runs frames, so that work queued by a finished request
    // gets its turn on the main loop. Swapping the two could check results too early.
    void settle()
    {
        engine::HttpClient::shared().waitUntilIdle();
        runFrames(2);
    }

    // Adds the menu to the scene above ordinary children. The scene keeps it alive, so the pointer
    // returned is good only until the menu is removed.
    template <class T>
    T* open(const char* className, const char* file)
    {
        T* menu = openMenu<T>(className, file, nullptr);
        scene()->addChild(menu, 1000, 1000);
        return menu;
    }

    static void fill(engine::Node& menu, const std::vector<std::string>& texts)
    {
        const std::vector<YKNativeTextField*> fields = descendants<YKNativeTextField>(menu);
        // A failed ASSERT leaves only this function, not the test that called it; it stops the
        // loop below from indexing past the fields found.
        ASSERT_EQ(fields.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
            fields[i]->setString(texts[i].c_str());
    }

    std::unique_ptr<server::PracticeServer> _server;
};

TEST_F(OptionsTest, TheBindingChecksThePasswordFirstThenTheAddressThenTheConfirmation)
{
    // The first case breaks several rules at once, and the password is the one reported. The last
    // two differ from the password by a missing and an added character, so a comparison of
    // prefixes alone would not pass.
    const struct {
        std::vector<std::string> fields; // address, password, confirmation
        const char* text;
    } cases[] = {
        {{"", "", ""}, "no password"},
        {{"", "katana77", "katana77"}, "no address"},
        {{"a@b.jp", "katana77", "katana78"}, "passwords differ"},
        {{"a@b.jp", "katana77", "katana7"}, "passwords differ"},
        {{"a@b.jp", "katana77", "katana77x"}, "passwords differ"},
    };
    for (const auto& check : cases) {
        auto* menu = open<CMOptions>("CMOptions", "menu_options.ccbi");
        fill(*menu, check.fields);
        tap({600, 200});
        // No settle() comes first: these refusals must show without an answer from the server.
        EXPECT_EQ(alertText(*scene()), check.text) << check.fields[0] << " " << check.fields[1];
        // Removes the alert along with the menu; otherwise the next round could find the old text.
        scene()->removeAllChildren();
    }
}

TEST_F(OptionsTest, ABindingThatSucceedsAfterTheMenuClosedIsStillKept)
{
    engine::Settings::shared().setBool("rememberPass", false);
    // A password left from earlier must be erased by the binding, not merely left unwritten, since
    // the player did not ask to have it remembered.
    engine::CredentialStore::shared().write("password", "stale");
    auto* menu = open<CMOptions>("CMOptions", "menu_options.ccbi");
    fill(*menu, {"Ronin@Kawa.jp", "katana77", "katana77"});
    tap({600, 200});
    // The menu goes after the tap has sent the request but before settle() lets the reply through,
    // so the result has to be stored without the menu. The address keeps its capitals.
    menu->removeFromParent();
    settle();

    EXPECT_EQ(engine::Settings::shared().getString("username"), "Ronin@Kawa.jp");
    EXPECT_FALSE(engine::CredentialStore::shared().read("password")) << "the player asked not to keep it";
    const JsonBox::Value& visitor = DatModule::sharedDatModule()->_visitorData["is_visitor"];
    EXPECT_TRUE(visitor.isBoolean());
    EXPECT_FALSE(visitor.getBoolean());
    EXPECT_EQ(alertText(*scene()), "") << "nobody is left to tell";
}

TEST_F(OptionsTest, ARememberedPasswordGoesOnlyToTheCredentialStore)
{
    engine::Settings::shared().setBool("rememberPass", true);
    auto* menu = open<CMOptions>("CMOptions", "menu_options.ccbi");
    fill(*menu, {"ronin@kawa.jp", "katana77", "katana77"});
    tap({600, 200});
    settle();
    EXPECT_EQ(alertText(*scene()), "bound");
    EXPECT_EQ(engine::CredentialStore::shared().read("password"), "katana77");
    // The password must not end up in the ordinary settings as well.
    EXPECT_FALSE(engine::Settings::shared().find("password"));
}

TEST_F(OptionsTest, EachVerificationReplyHasItsText)
{
    DatModule& store = *DatModule::sharedDatModule();
    const std::string uid = store._loginData["data"]["player_data"]["uid"].getString();
    // The order of the rows matters, as all of them talk to the same server: the third opens a
    // verification for the player, and the fourth, with another address, must find it still under
    // way.
    const struct {
        std::string uid;
        const char* email;
        const char* text;
    } cases[] = {
        {"", "ronin@kawa.jp", "missing"},
        {"99999", "ronin@kawa.jp", "no such player"},
        {uid, "ronin@kawa.jp", "check your mail"},
        {uid, "ronin@yama.jp", "under way"},
    };
    for (const auto& reply : cases) {
        // Overwrites the stored player id, from which the form takes the player it asks about; an
        // empty one leads to the "missing" reply.
        store._loginData.member("data").member("player_data").member("uid") = reply.uid;
        auto* form = open<PlayerInfoComLayer>("PlayerInfoComLayer", "menu_user_info.ccbi");
        fill(*form, {reply.email});
        tap({600, 200});
        settle();
        // The alert is searched for under the form, not the scene, because this form shows it as
        // its own child.
        EXPECT_EQ(alertText(*form), reply.text) << reply.uid << " " << reply.email;
        EXPECT_TRUE(form->parent()) << "the form stays until the alert is confirmed";
        scene()->removeAllChildren();
    }
}

TEST_F(OptionsTest, TheLinkIsFoundWhereItShowsWhereverTheFormStands)
{
    auto* form = open<PlayerInfoComLayer>("PlayerInfoComLayer", "menu_user_info.ccbi");
    // As in a wide window, and moved up for the keyboard.
    form->setPosition({213, 128});
    // Adds up the offsets of form, node and label: 213 + 200 + 200 is 613, and 128 + 100 + 30 is
    // 258.
    const engine::Vec2 shown = engine::Vec2{213, 128} + engine::Vec2{200, 100} + engine::Vec2{200, 30};
    EXPECT_TRUE(form->isOnLink(shown));
    EXPECT_FALSE(form->isOnLink({200, 30})) << "the label's own coordinates are no place on the screen";
    // A point 40 units higher lies outside the label, so the test is for its area and not just its
    // column.
    EXPECT_FALSE(form->isOnLink(shown + engine::Vec2{0, 40}));
}

} // namespace
