/*
 * Shows a book of help pages for one feature, chosen by the key that the opener sets before the
 * book enters the scene. On entering it saves that key as seen and opens the feature's first page,
 * without waiting for the reply. setId is the centre: it loads a page's text and scene file and
 * decides which of the previous, next and close buttons work. The page shown after a lost stage
 * also has buttons that replace the book by the menu they name.
 */
#include "Scenes/City/Layers/Menus/Tutorial/CMTutorialSingleFunc.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Temple/MTempleTech.h"
#include "UIExt/YKVList.h"

#include <array>
#include <string_view>
#include <utility>

using JsonBox::Object;
using JsonBox::Value;

DECLARE_MENU(CMTutorialSingleFunc);

namespace {

/// Each feature's first page: its group times 1000 and the page's number.
constexpr std::array<std::pair<std::string_view, int>, 10> kFirstPages = {{
    {"blacksmith", 2003001},
    {"templechurch", 2005001},
    {"lab", 2002001},
    {"dojo", 2004001},
    {"bagreward", 2007001},
    {"arena", 2006001},
    {"samurilist", 3001001},
    {"friendlist", 3003001},
    {"achievement", 3002001},
    {"defeated", CMTutorialSingleFunc::kDefeatedPage},
}};

/// The page among the list's or the panel's children.
constexpr int kTagPage = 129;
/// The buttons of the page after a lost stage that need their building, each under two tags.
constexpr int kTagForge = 40;
constexpr int kTagLab = 50;
constexpr int kLabType = 1;
constexpr int kPagesInGroup = 1000;
constexpr Place kPlaceFeature = kPlaceSheet;

// Page 2003001 is looked up as "tutorail_2003001"; the prefix is part of the key and has to stay
// spelled like this.
std::string textOf(int id)
{
    return DatModuleUtil::getString("tutorail_" + std::to_string(id));
}

// A building counts as built from level 1 on.
bool built(const char* building)
{
    return playerState()["city"][building]["lv"].getInt() > 0;
}

} // namespace

// An unknown key gives an empty optional; onEnter then still saves the flag but opens no page.
std::optional<int> CMTutorialSingleFunc::firstPageOf(const std::string& key)
{
    for (const auto& [name, page] : kFirstPages)
        if (name == key)
            return page;
    return std::nullopt;
}

void CMTutorialSingleFunc::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pContentPanel);
    BIND_MEMBER(file, m_pTitle);
    BIND_MEMBER(file, m_pVList);
    BIND_MEMBER(file, m_pMenuItemPrevious);
    BIND_MEMBER(file, m_pMenuItemNext);
    BIND_MEMBER(file, m_pMenuItemCloseForm);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_MEMBER(file, m_pSpriteIllustration);

    BIND_BUTTON(file, CMTutorialSingleFunc, onDoNothing);
    BIND_BUTTON(file, CMTutorialSingleFunc, onButtonCloseForm);
    BIND_BUTTON(file, CMTutorialSingleFunc, onButtonNext);
    BIND_BUTTON(file, CMTutorialSingleFunc, onButtonPrevious);
    BIND_BUTTON(file, CMTutorialSingleFunc, onButtonUpgradeSoldier);
    BIND_BUTTON(file, CMTutorialSingleFunc, onButtonSamuriSysthesis);
    BIND_BUTTON(file, CMTutorialSingleFunc, onButtonUpgradeArms);
    BIND_BUTTON(file, CMTutorialSingleFunc, onButtonSamuriLottery);
    BIND_BUTTON(file, CMTutorialSingleFunc, onButtonReaserchTech);
}

void CMTutorialSingleFunc::onLoaded()
{
    m_pVList->setKnobImage(nullptr);
}

// Has an effect only before the book enters, because onEnter reads the key once to save it and to
// find the page.
void CMTutorialSingleFunc::setKey(const std::string& key)
{
    _key = key;
}

void CMTutorialSingleFunc::onEnter()
{
    Node::onEnter();
    // A book that no opener gave a feature has nothing to keep.
    if (_key.empty())
        return;
    AskOptions options;
    options.overlayZ = 1;
    options.alertOnFailure = false;
    options.handleFailure = true;
    // The flag is kept from the request itself, which the reply's patch need not repeat.
    options.beforeMerge = keepTutorialStep;
    // The key itself is the field's name, so the lab's book sends {"lab": 1}.
    ask(this, &CMTutorialSingleFunc::onSaveStepCompleted, "tutorial.save_progress",
        {Value(Object{{_key, 1}})}, options);
    if (const std::optional<int> first = firstPageOf(_key))
        setId(*first);
}

void CMTutorialSingleFunc::onExit()
{
    Node::onExit();
    // The pages' pictures go by the texture cache's budget for idle pictures: the branch choice shows this
    // book at every opening, and dropping every idle picture of the game here made each menu opened after
    // it decode its sheets again.
    removeAllChildren(true);
}

// The string table sets a group's length: if 2002003 has a text and 2002004 has none, 2002003 is
// the last page.
bool CMTutorialSingleFunc::hasNext() const
{
    return !textOf(_id + 1).empty();
}

// The remainder is the page's number within its group: 2002001 gives 1 and has nothing before it,
// 2002002 gives 2 and can go back.
bool CMTutorialSingleFunc::hasPrevious() const
{
    return _id % kPagesInGroup > 1;
}

void CMTutorialSingleFunc::setId(int id)
{
    _id = id;
    m_pLabelDesc->setText(textOf(id));
    // The old page may hang in the list or in the panel, depending on its id, so the tag is
    // cleared from both before a new page comes in.
    m_pVList->removeChildByTag(kTagPage, true);
    m_pContentPanel->removeChildByTag(kTagPage, true);
    const std::string file = "tutorial_item" + std::to_string(id) + ".ccbi";
    // A page without a scene file still shows its text.
    if (engine::Node* page = SceneFileHelper::exists(file) ? readMenuFileAsLaidOut(file, this) : nullptr)
        showPage(*page);
    const bool next = hasNext();
    // Closing works only on the last page, so the reader has to turn through the whole group
    // first; a group of one page can be closed at once.
    m_pMenuItemCloseForm->setEnabled(!next);
    m_pMenuItemNext->setEnabled(next);
    m_pMenuItemPrevious->setEnabled(hasPrevious());
}

void CMTutorialSingleFunc::showPage(engine::Node& page)
{
    // Ordinary pages go into the scrolling list. The page after a lost stage goes straight onto
    // the panel, with a title of its own.
    if (_id != kDefeatedPage) {
        m_pVList->addChild(&page, zOrder() + 1, kTagPage);
        return;
    }
    m_pTitle->setText(DatModuleUtil::getString("str_lb_death_info"));
    m_pContentPanel->addChild(&page, zOrder() + 1, kTagPage);
    // The button sits inside a holder with the same tag, so the tag is looked up twice. If either
    // is missing, nothing is changed.
    const auto disableUnless = [&page](int tag, bool open) {
        engine::Node* holder = page.childByTag(tag);
        if (auto* button = holder ? dynamic_cast<engine::MenuItem*>(holder->childByTag(tag)) : nullptr)
            button->setEnabled(open);
    };
    disableUnless(kTagForge, built("blacksmith"));
    disableUnless(kTagLab, built("lab"));
}

// The page is already open when this reply comes, so a failure brings an alert and leaves the book
// as it is.
void CMTutorialSingleFunc::onSaveStepCompleted(const Reply& reply)
{
    if (reply.succeeded())
        return;
    showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")), kPlaceOnMenu);
}

void CMTutorialSingleFunc::onDoNothing() {}

void CMTutorialSingleFunc::onButtonCloseForm()
{
    closeMenu(this);
}

void CMTutorialSingleFunc::onButtonNext()
{
    playClick();
    // Tested again here, so that a press cannot lead past the last page whatever state the button
    // is in.
    if (hasNext())
        setId(_id + 1);
}

void CMTutorialSingleFunc::onButtonPrevious()
{
    playClick();
    if (hasPrevious())
        setId(_id - 1);
}

// The parent is taken before the book removes itself. The result is null without a parent or file,
// and the book goes in that case too.
engine::Node* CMTutorialSingleFunc::openInstead(const std::string& file)
{
    playClick();
    engine::Node* parentNode = parent();
    engine::Node* menu = nullptr;
    if (parentNode && SceneFileHelper::exists(file))
        menu = openMenuFile(parentNode, file, kPlaceFeature);
    removeFromParent();
    return menu;
}

void CMTutorialSingleFunc::onButtonUpgradeSoldier()
{
    openInstead("menu_samuri_list.ccbi");
}

void CMTutorialSingleFunc::onButtonSamuriSysthesis()
{
    openInstead("menu_samuri_list.ccbi");
}

void CMTutorialSingleFunc::onButtonUpgradeArms()
{
    openInstead("menu_produce.ccbi");
}

void CMTutorialSingleFunc::onButtonSamuriLottery()
{
    openInstead("menu_store.ccbi");
}

// Does not use openInstead, because the type has to be set after the menu is read and before it is
// shown.
void CMTutorialSingleFunc::onButtonReaserchTech()
{
    playClick();
    engine::Node* parentNode = parent();
    if (auto* tech = parentNode ? readMenu<MTempleTech>(parentNode) : nullptr) {
        tech->setType(kLabType);
        showMenu(parentNode, tech, kPlaceFeature);
    }
    removeFromParent();
}
