/*
 * Runs the store window, which swaps one of three pages into a holder and forwards its purchase
 * buttons to the page on show. Each page is added with its tab number as its tag, and that tag is
 * how the window finds it again. The tutorial flags decide which pointer overlay lies over the
 * window, on entering and after certain presses, so they have to be set before the store enters
 * the scene. Pages ask the server through the window, which puts its own loading layer up
 * meanwhile.
 */
#include "Scenes/City/Layers/Menus/Store/CMStore.h"

#include "Overlays/Components/NUIHud.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/TimedAction.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/ControlButton.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/BitmapLabel.h"
#include "Modules/DatModule.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Illustration/MIllustrationInfo.h"
#include "Scenes/City/Layers/Menus/Samuri/MSacrifice.h"
#include "Scenes/City/Layers/Menus/Store/CMStoreArms.h"
#include "Scenes/City/Layers/Menus/Store/CMStoreLottery.h"
#include "Scenes/City/Layers/Menus/Store/CMStoreSamuri.h"
#include "Scenes/City/Layers/Menus/Store/StoreGuide.h"
#include "Scenes/City/Layers/Menus/Store/StoreRules.h"
#include "Scenes/City/Layers/Menus/Tutorial/CMTutorial.h"

using namespace engine;

DECLARE_MENU(CMStore);

namespace {

constexpr const char* kShadowFirstDraw = "menu_store_shadow.ccbi";
constexpr const char* kShadowArms = "menu_store_shadow1.ccbi";
constexpr const char* kShadowClose = "menu_store_shadow2.ccbi";
constexpr const char* kShadowArmsTab = "menu_store_shadow3.ccbi";
constexpr const char* kShadowFiveDraw = "menu_store_shadow4.ccbi";
constexpr const char* kSacrifice = "menu_sacrifice.ccbi";
constexpr const char* kTutorial = "tutorial.ccbi";
/// The tutorial's step that talks over the store between its two draws.
constexpr int kTutorialStepOverStore = 3;
constexpr float kContentX = -58;
constexpr float kPageDelay = 3.0f;
constexpr float kFivePointerDelay = 1.0f;
constexpr const char* kGoldCostType = "3";

} // namespace

CMStore* CMStore::openOn(Node* parent, int tab, Place place)
{
    CMStore* store = readMenu<CMStore>(parent);
    if (!store)
        return nullptr;
    // Set before the store is shown, because onEnter reads it to pick the first page.
    store->_initialTab = tab;
    showMenu(parent, store, place);
    return store;
}

void CMStore::bind(Binder& file)
{
    BIND_MEMBER(file, _lblTitle);
    BIND_MEMBER(file, _btnTab1);
    BIND_MEMBER(file, _btnTab2);
    BIND_MEMBER(file, _btnTab3);
    BIND_MEMBER(file, _sprTab1);
    BIND_MEMBER(file, _sprTab2);
    BIND_MEMBER(file, _sprTab3);
    BIND_MEMBER(file, m_pLabelTabName1);
    BIND_MEMBER(file, m_pLabelTabName2);
    BIND_MEMBER(file, m_pLabelTabName3);
    BIND_MEMBER(file, m_pButtonPurchase);
    BIND_MEMBER(file, m_pButtonSacrifice);
    BIND_MEMBER(file, m_pButtonPurchaseFive);
    BIND_MEMBER(file, _tabContents);
    BIND_MEMBER(file, m_pArrow);
    BIND_MEMBER(file, m_pNodeTutorial0);
    BIND_BUTTON(file, CMStore, onButtonSamuri);
    BIND_BUTTON(file, CMStore, onButtonArms);
    BIND_BUTTON(file, CMStore, onButtonLottery);
    BIND_BUTTON(file, CMStore, onButtonCloseView);
    BIND_BUTTON(file, CMStore, onDoNothing);
    BIND_BUTTON(file, CMStore, onButtonPurchase);
    BIND_BUTTON(file, CMStore, onButtonPurchaseFive);
    BIND_BUTTON(file, CMStore, onButtonStoreSacrifice);
}

void CMStore::onLoaded()
{
    // Before the lists of the tabs.
    for (ControlButton* button : {m_pButtonPurchase.get(), m_pButtonSacrifice.get(), m_pButtonPurchaseFive.get()})
        if (button)
            button->setTouchPriority(-128);
}

// Looks the page up by tag. The result is null without a holder, with a negative _currentTab or
// when the page couldn't be read, so callers have to check it.
Node* CMStore::tabContent() const
{
    return _tabContents && _currentTab >= 0 ? _tabContents->childByTag(_currentTab) : nullptr;
}

void CMStore::onButtonSamuri()
{
    showTab(kTabSamuri);
}

void CMStore::onButtonArms()
{
    showTab(kTabArms);
}

void CMStore::onButtonLottery()
{
    showTab(kTabLottery);
}

bool CMStore::scrollHintFor(int tab) const
{
    const DatModule& data = *DatModule::sharedDatModule();
    switch (tab) {
    case kTabSamuri:
        // The draw slots stand one to a row.
        return data._slotsTable["slotsbase"]["slot"].size() > 3;
    case kTabArms:
        return store::needsScrollHint(int(data._shopPage1Table["shop"]["base"].size()));
    // Also takes any value that isn't one of the two tabs above, just as showTab's last branch
    // does.
    default:
        return store::needsScrollHint(int(data._shopPage2Table["shop"]["base"].size()));
    }
}

void CMStore::showTab(int tab)
{
    playClick();
    const bool draws = tab == kTabSamuri;
    // Five draws and sacrifice belong to the samuri tab alone, so on the others both buttons are
    // hidden and disabled. The single purchase button stays, since every tab uses it.
    for (ControlButton* button : {m_pButtonPurchaseFive.get(), m_pButtonSacrifice.get()})
        if (button) {
            button->setVisible(draws);
            button->setEnabled(draws);
        }
    // Has to run before _currentTab changes: tabContent searches by the current tab, and after the
    // change it would miss the old page and leave it under the new one.
    if (Node* old = tabContent())
        old->removeFromParent();
    _currentTab = tab;
    // A mark's place in the array is its tab number, so tab 1 lights _sprTab2 and hides the other
    // two.
    const std::array<Sprite*, 3> marks{_sprTab1.get(), _sprTab2.get(), _sprTab3.get()};
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i])
            marks[i]->setVisible(int(i) == tab);

    // Stays null if the page's file can't be read; the tab is then current but empty. Each page
    // gets its reference to the store before it joins the tree.
    Node* content = nullptr;
    if (tab == kTabSamuri) {
        if (auto* samuri = readMenu<CMStoreSamuri>(this)) {
            samuri->setStoreRef(this);
            samuri->initCards(DatModule::sharedDatModule()->_slotsTable["samuri"]);
            content = samuri;
        }
    } else if (tab == kTabArms) {
        if (auto* arms = readMenu<CMStoreArms>(this)) {
            arms->setStoreRef(this);
            content = arms;
        }
    } else if (auto* lottery = readMenu<CMStoreLottery>(this)) {
        lottery->setStoreRef(this);
        content = lottery;
    }
    if (content && _tabContents) {
        content->setPosition({kContentX / Director::shared().contentScale(), 0});
        // The tag is what tabContent looks for, so it must be the tab number.
        _tabContents->addChild(content, 0, tab);
    }
    if (m_pArrow)
        m_pArrow->setVisible(scrollHintFor(tab));
    if (tab == kTabArms && _tutorialArms)
        showPointer(kShadowArmsTab, true);
}

void CMStore::onEnter()
{
    Layer::onEnter();
    // The page comes first because the five draw step below needs it in place to choose a slot. An
    // _initialTab out of range opens no page.
    if (_initialTab >= kTabSamuri && _initialTab <= kTabLottery)
        showTab(_initialTab);
    if (_tutorialFirstDraw)
        showPointer(kShadowFirstDraw, false);
    // Replaces the pointer already up, including the one showTab has just added when the store
    // opens on the arms tab.
    if (_tutorialArms)
        showPointer(kShadowArms, true);
    // Lifts the pointer out of its place in the scene file to be a direct child of the window,
    // with its own z order and tag. The local RefPtr holds it between removal and adding, and a
    // pointer that is already a direct child is left alone.
    if (m_pNodeTutorial0 && m_pNodeTutorial0->parent() != this) {
        const RefPtr<Node> pointer = m_pNodeTutorial0;
        pointer->removeFromParent();
        addChild(pointer.get(), kZTutorialPointer, kTagTutorialPointer);
        pointer->setVisible(_tutorialSecondDraw);
    }
    if (_tutorialSecondDraw)
        showTutorialGold();
    if (_tutorialFiveDraw) {
        // The guide points straight at the five draw, which a new lord can pay only with the gold slot's
        // tickets: that slot is the one chosen.
        if (auto* samuri = dynamic_cast<CMStoreSamuri*>(tabContent()))
            samuri->selectSlotPaidIn(kGoldCostType);
        showPointer(kShadowFiveDraw, false);
    }
}

void CMStore::onExit()
{
    Layer::onExit();
    // Only a store that leaves by itself lets the hud bring up its next tutorial; when the parent
    // goes as well, nothing is opened on it. A parent that isn't a CityHud is passed over by the
    // cast.
    const bool leavingWithParent = isLeavingWithParent(*this);
    Node* parentNode = parent();
    removeAllChildren();
    if (!leavingWithParent)
        if (auto* hud = dynamic_cast<CityHud*>(parentNode))
            hud->popupTutorialIfAvailable();
}

void CMStore::showLoading()
{
    // Uses the same z order and tag as the pointer overlays, so a lookup by kTagPointer can't tell
    // them apart. That is why removePointer goes by _pointer.
    _loading.show(this, kZPointer, kTagPointer);
}

void CMStore::removeLoading()
{
    _loading.hide();
}

void CMStore::askForTab(const std::string& name, std::vector<JsonBox::Value> args, ReplyHandler handler, AskOptions options)
{
    // Overrides the caller's choice, since the store shows its own loading layer. Nothing here
    // takes that layer down again: removeLoading has to be called for it once the answer is in.
    options.overlay = false;
    askServer(this, std::move(handler), name, std::move(args), options);
    showLoading();
}

// Returns null if the file is missing or unreadable, but with replace set the old pointer is gone
// even then. _pointer remembers just the latest overlay, so pass false only when none is up or
// after removePointer.
Node* CMStore::showPointer(const std::string& file, bool replace, float delay)
{
    if (replace)
        removePointer();
    // Laid out in the window's own frame, which is centred already.
    Node* overlay = SceneFileHelper::exists(file) ? readMenuFileAsLaidOut(file, this) : nullptr;
    if (!overlay)
        return nullptr;
    addChild(overlay, kZPointer, kTagPointer);
    _pointer = overlay;
    store::bobPointerOf(*overlay);
    // The overlay joins the tree at once and is only hidden until the delay has run, so
    // removePointer can take it away before it was ever seen.
    if (delay > 0) {
        overlay->setVisible(false);
        overlay->runAction(Sequence::create({Delay::create(delay), Show::create()}));
    }
    return overlay;
}

void CMStore::removePointer()
{
    if (Node* overlay = _pointer.get())
        overlay->removeFromParent();
    _pointer = nullptr;
}

void CMStore::onButtonPurchase()
{
    // The press goes to the page on show. If that page is missing, the cast gives null and the
    // press does nothing beyond the click.
    playClick();
    if (_currentTab == kTabArms) {
        if (auto* arms = dynamic_cast<CMStoreArms*>(tabContent()))
            arms->onButtonPurchase();
    } else if (_currentTab == kTabLottery) {
        if (auto* lottery = dynamic_cast<CMStoreLottery*>(tabContent()))
            lottery->onButtonPurchase();
    } else if (auto* samuri = dynamic_cast<CMStoreSamuri*>(tabContent())) {
        samuri->onButtonPurchase(nullptr);
    }
}

void CMStore::onButtonPurchaseFive()
{
    playClick();
    if (_currentTab != kTabSamuri)
        return;
    if (auto* samuri = dynamic_cast<CMStoreSamuri*>(tabContent()))
        samuri->onPaymentConfirmedFive(nullptr);
    // The guide moves on to the close button right after the call, whatever came of the draw, with
    // the new pointer hidden for its first second.
    if (_tutorialFiveDraw) {
        removePointer();
        showPointer(kShadowClose, false, kFivePointerDelay);
    }
}

void CMStore::onButtonStoreSacrifice()
{
    playClick();
    Node* parentNode = parent();
    // The sacrifice menu, marked as opened from the store, opens the store again when it leaves.
    if (!parentNode || !SceneFileHelper::exists(kSacrifice))
        return;
    // Keeps the store alive through its own removal at the end. The sacrifice menu goes on the
    // store's parent, since a child of the store would leave with it, and the store is removed
    // only after that menu was read.
    const RefPtr<CMStore> keep(this);
    auto* sacrifice = readMenu<MSacrifice>(parentNode);
    if (!sacrifice)
        return;
    sacrifice->_fromStore = true;
    showMenu(parentNode, sacrifice, kPlaceMenu);
    removeFromParent();
}

void CMStore::onButtonCloseView()
{
    closeMenu(this);
}

void CMStore::showTutorialGold()
{
    if (m_pNodeTutorial0)
        m_pNodeTutorial0->setVisible(true);
    removePointer();
    // Moves the guide from the first draw to the second. showTutorialClose does nothing until this
    // second flag is set, so the flags change even if the tutorial's file turns out to be missing
    // below.
    _tutorialFirstDraw = false;
    _tutorialSecondDraw = true;
    // The tutorial's overlay takes the window and its step; it comes with the first-run tutorial.
    Node* parentNode = parent();
    if (!parentNode || !SceneFileHelper::exists(kTutorial))
        return;
    if (Node* tutorial = CMTutorial::openAt(parentNode, kTutorialStepOverStore, kPlaceTutorial, this, this))
        if (Node* pointer = tutorial->childByTag(0))
            store::bobPointer(*pointer);
}

// Shows and moves the pointer only; unlike showTutorialGold it leaves the step flags and the
// current overlay as they are.
void CMStore::showPointToGold()
{
    if (!m_pNodeTutorial0)
        return;
    m_pNodeTutorial0->setVisible(true);
    if (Node* pointer = m_pNodeTutorial0->childByTag(0)) {
        pointer->setVisible(true);
        store::bobPointer(*pointer);
    }
}

void CMStore::showTutorialClose()
{
    // Outside the second draw step the call is ignored, so a page may make it without knowing
    // where the guide stands.
    if (!_tutorialSecondDraw)
        return;
    if (!SceneFileHelper::exists(kShadowClose)) {
        removePointer();
        return;
    }
    showPointer(kShadowClose, true);
}

void CMStore::showIllustrationCoin(const std::string& sid)
{
    // The callback reads the member when it fires, so a second call within the three seconds
    // changes which page is opened.
    _coinSid = sid;
    scheduleOnce("illustrationCoin", kPageDelay, [this] { openIllustrationPage(_coinSid, true); });
}

void CMStore::showIllustrationGold(const std::string& sid)
{
    // Has a member and a timer key apart from the coin page's, so both pages can be pending
    // without overwriting each other's sid.
    _goldSid = sid;
    scheduleOnce("illustrationGold", kPageDelay, [this] { openIllustrationPage(_goldSid, false); });
}

void CMStore::openIllustrationPage(const std::string& sid, bool afterFirstDraw)
{
    // The page moves the guide on when it closes: to the gold draw after the first draw, to the close
    // button after the second.
    auto* page = readMenuAsLaidOut<MIllustrationInfo>(this);
    if (!page)
        return;
    // Exactly one of the two flags is set, and before the page is shown, so it already knows its
    // next step however soon it closes.
    page->_tutorialGoldOnClose = afterFirstDraw;
    page->_tutorialCloseOnClose = !afterFirstDraw;
    showMenu(this, page, {kZPage, kTagPage});
    page->setSid(sid);
}

void CMStore::showSamuriShare(const std::string& sid)
{
    _shareSid = sid;
    scheduleOnce("share", kPageDelay, [this] { onSamuriShare(std::string(_shareSid)); });
}

void CMStore::onSamuriShare(const std::string&) {}

// Depends on the exact depth of the scene file: one wrapper more or less between tab and window
// and the walk ends on another node. It stops early at the top of a shallower tree, and a null or
// a parent of another class gives null, so callers have to check the result.
NUIHud* CMStore::hudAboveTab(const engine::Node& tab)
{
    // The tab, its holder's two wrappers and the holder, then the window, then what it stands on.
    constexpr int kLevelsToHud = 5;
    const engine::Node* above = &tab;
    for (int i = 0; i < kLevelsToHud && above; ++i)
        above = above->parent();
    return dynamic_cast<NUIHud*>(const_cast<engine::Node*>(above));
}
