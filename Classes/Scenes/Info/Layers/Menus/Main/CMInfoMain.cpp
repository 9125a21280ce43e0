/*
 * Fills the lord's page in two steps. Loading places the corner nodes and draws names, resources
 * and leader from the player state already held; entering then asks the server for the account
 * facts, which become list rows when the reply arrives. The bound members are checked for null
 * before use, so a part that is absent is skipped while the rest still shows. The other forms open
 * as siblings of the page, on its parent.
 */
#include "Scenes/Info/Layers/Menus/Main/CMInfoMain.h"

#include "App/TransitionScene.h"
#include "Engine/Controls/ControlButton.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/TableText.h"
#include "UIExt/YKVList.h"
#include "others/Actions/LabelCountTo.h"

#include <algorithm>
#include <cmath>

using JsonBox::Value;
using namespace engine;

DECLARE_MENU(CMInfoMain);

namespace {

constexpr float kCountSeconds = 1.5f;
constexpr float kShrinkStep = 3;
/// The second name label is drawn a little larger than the first.
constexpr float kSecondNameGrowth = 2;
constexpr const char* kNameFont = "Helvetica";
/// Set while the page's tips at the info buttons of the town and the arena should show.
constexpr const char* kTipSetting = "show_player_tip";
/// The forms of the page, on its parent.
constexpr Place kPlaceForm = kPlaceOnMenu;

// Writes the value at once or rolls the label to it over kCountSeconds; a null label is ignored.
void countTo(Label* label, int value, bool immediate)
{
    if (!label)
        return;
    if (immediate)
        return label->setText(std::to_string(value));
    // A count still running is stopped first, or two counts would write different numbers to the
    // same label.
    label->stopAllActions();
    label->runAction(LabelCountTo::actionWithDuration(kCountSeconds, value));
}

void setNumber(Label* label, const Value& value)
{
    if (label)
        label->setText(std::to_string(value.getInt64()));
}

} // namespace

// Works in two passes: the first only looks for a character of more than three bytes and leaves
// the label untouched when there is none, the second builds the parts. A kanji of three bytes does
// not trigger it, an emoji of four does. An empty name returns false.
bool drawNameApart(Label& label, const std::string& name, float fontSize, const char* font)
{
    JsonBox::Array characters;
    DatModuleUtil::getCharArrayInUTF8String(name, &characters);
    if (std::ranges::none_of(characters, [](const Value& c) { return c.getString().size() > 3; }))
        return false;
    // Drops the parts of an earlier call, so that drawing a name again does not stack it on the
    // old one.
    label.removeAllChildren();
    // Measured while the label still holds the whole name, since the starting corner comes from
    // this size. A label of 100 by 20 starts its parts at x -50 and y 10.
    const Size whole = label.contentSize();
    float x = -whole.width / 2;
    const float y = whole.height / 2;
    for (const Value& character : characters) {
        Label* part = Label::create(character.getString(), font, fontSize);
        part->setAnchor({0, 1});
        part->setPosition({x, y});
        // The characters of the fallback font keep the name's colour; the others are black.
        part->setColor(character.getString().size() <= 3 ? Color{0, 0, 0} : label.color());
        label.addChild(part);
        // Widths are rounded down, so each part starts a whole step after the last: from -50, a
        // part 12.7 wide puts the next at -38.
        x += std::floor(part->contentSize().width);
    }
    // Cleared last, after the size has been taken; otherwise the whole name would show under its
    // parts.
    label.setText("");
    return true;
}

void CMInfoMain::bind(Binder& file)
{
    BIND_MEMBER(file, m_pLabelUsername);
    BIND_MEMBER(file, m_pVListInfo);
    BIND_MEMBER(file, m_pSpriteRareBg);
    BIND_MEMBER(file, m_pLabelPower);
    BIND_MEMBER(file, m_pSpriteRare);
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelUsername2);
    BIND_MEMBER(file, m_pSpriteGold);
    BIND_MEMBER(file, m_pSpriteKizuna);
    BIND_MEMBER(file, m_pNodeTop);
    BIND_MEMBER(file, m_pSpriteCoin);
    BIND_MEMBER(file, m_pLabelKizuna);
    BIND_MEMBER(file, m_pNodeBottomRight);
    BIND_MEMBER(file, m_pLabelIntelligent);
    BIND_MEMBER(file, m_pLabelGold);
    BIND_MEMBER(file, m_pNodeBottom);
    BIND_MEMBER(file, m_pLabelPopulation);
    BIND_MEMBER(file, m_pSpritePic);
    BIND_MEMBER(file, m_pSpritePopulation);
    BIND_MEMBER(file, m_pLabelDefence);
    BIND_MEMBER(file, m_pLabelCoin);
    BIND_MEMBER(file, _btnMenuHome);
    BIND_MEMBER(file, m_pLabelLevel);
    BIND_BUTTON(file, CMInfoMain, onButtonBack);
    BIND_BUTTON(file, CMInfoMain, onButtonIllustration);
    BIND_BUTTON(file, CMInfoMain, onButtonRecommend);
    BIND_BUTTON(file, CMInfoMain, onButtonGift);
}

void CMInfoMain::onLoaded()
{
    // The three nodes are pinned to the window's edges: in a window of 480 by 320 they go to (480,
    // 0), (240, 320) and (240, 0).
    const Size window = Director::shared().windowSize();
    if (m_pNodeBottomRight)
        m_pNodeBottomRight->setPosition({window.width, 0});
    if (m_pNodeTop)
        m_pNodeTop->setPosition({window.width / 2, window.height});
    if (m_pNodeBottom)
        m_pNodeBottom->setPosition({window.width / 2, 0});
    // Nothing has been shown yet, so the numbers are set outright instead of rolling.
    revalidate(true);
    showNames();
    showLeader();
    if (m_pVListInfo) {
        m_pVListInfo->setKnobImage(nullptr);
        m_pVListInfo->setIsClippingEnabled(true);
    }
}

void CMInfoMain::revalidate(bool immediate)
{
    const Value& user = playerState()["user"];
    countTo(m_pLabelGold, user["gold"].getInt(), immediate);
    countTo(m_pLabelCoin, user["coin"].getInt(), immediate);
    countTo(m_pLabelPopulation, user["population"].getInt(), immediate);
    countTo(m_pLabelKizuna, user["kizuna"].getInt(), immediate);
    // The level is set directly even when the resources roll.
    setNumber(m_pLabelLevel, playerState()["city"]["hq"]["lv"]);
}

void CMInfoMain::showNames()
{
    const std::string& name = playerState()["user"]["username"].getString();
    if (name.empty() || !m_pLabelUsername || !m_pLabelUsername2)
        return;
    m_pLabelUsername->setText(name);
    // The width is divided by the content scale, so 140 becomes 70 at a scale of 2. The size
    // returned is kept because the separate character labels need it too.
    const float fontSize =
        shrinkFontToFit(*m_pLabelUsername, kNameWidth / Director::shared().contentScale(), kShrinkStep);
    m_pLabelUsername2->setText(name);
    // Both labels carry the same name, so the first decides for both: when it needs no splitting,
    // the second keeps its whole text as well. At a fitted size of 20 the second is drawn at 22.
    if (drawNameApart(*m_pLabelUsername, name, fontSize, kNameFont))
        drawNameApart(*m_pLabelUsername2, name, fontSize + kSecondNameGrowth, kNameFont);
}

void CMInfoMain::showLeader()
{
    // Two lookups lead to the leader: the corp holds his key in the player's samurai, and that
    // entry's sid finds his table row. The three values come from the player's entry, name and
    // rarity from the table.
    const Value& leader = playerState()["samuri"][playerState()["corp"]["leader"].getString()];
    const std::string& sid = leader["sid"].getString();
    const Value& row = DatModuleUtil::tableRow(dataStore()._samuriTable, sid);
    if (m_pLabelName)
        m_pLabelName->setText(DatModuleUtil::localized(row, "Name"));
    setNumber(m_pLabelDefence, leader["led"]);
    setNumber(m_pLabelPower, leader["pow"]);
    setNumber(m_pLabelIntelligent, leader["int"]);
    // A leader whose picture the package lacks keeps the file's.
    if (m_pSpritePic && !sid.empty())
        showPortrait(*m_pSpritePic, sid, PortraitSize::Full);
    // The sheet is added before the frame names below are set, as they name frames of it.
    SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    const std::string& rarity = row["Rare"].getString();
    if (m_pSpriteRareBg)
        m_pSpriteRareBg->setFrameName(samuri::sheetBackgroundFrame(rarity));
    if (m_pSpriteRare)
        m_pSpriteRare->setFrameName(samuri::sheetBadgeFrame(rarity, dataStore().getPostfix()));
}

void CMInfoMain::onEnter()
{
    Layer::onEnter();
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    // The handler shows its own alert, so the request's is turned off and failed replies are
    // passed on to it.
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &CMInfoMain::onGetPlayerInfo, "player.get_player_info", {}, options);
    // Entering the page once is enough to end the tips.
    Settings::shared().setBool(kTipSetting, false);
    Settings::shared().flush();
}

void CMInfoMain::onGetPlayerInfo(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceOnMenu);
        return;
    }
    if (!m_pVListInfo)
        return;
    // Each entry is a pair of key and value: the key is turned into the caption through
    // getPlayerInfoString, the value is shown as sent. A row whose file cannot be read is skipped
    // without ending the loop.
    for (const Value& pair : reply["data"].getArray()) {
        Node* row = readMenuFileAsLaidOut(kRowFile, this);
        if (!row)
            continue;
        m_pVListInfo->appendChild(row);
        if (auto* value = row->childByTag<Label>(1))
            value->setText(pair[1].getString());
        if (auto* caption = row->childByTag<Label>(0))
            caption->setText(dataStore().getPlayerInfoString(pair[0].getString()));
    }
}

void CMInfoMain::onButtonBack()
{
    playClick();
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(kSceneCity, -1);
        Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}

void CMInfoMain::openBeside(const char* file)
{
    playClick();
    // Without a parent the click sounds but no form opens.
    if (parent())
        openMenuFile(parent(), file, kPlaceForm, this);
}

void CMInfoMain::onButtonRecommend()
{
    openBeside("info_recommend.ccbi");
}

void CMInfoMain::onButtonGift()
{
    openBeside("info_gift_package.ccbi");
}

void CMInfoMain::onButtonIllustration()
{
    openBeside("menu_illustration.ccbi");
}
