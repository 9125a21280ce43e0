/*
 * Shows the player's samurai as a sortable list and acts on the selected one. Rows are filled from
 * the player data as the list creates them, and selecting a row decides whether the leader button
 * is enabled. Locking a samurai and naming a leader go to the server, and the marks on the rows
 * change only when it has agreed. The other buttons read a further menu, hand it the selected id
 * and then show it: merging and advancing close the roster, while the detail sheet is laid over
 * it. Tutorial flags, set before the roster enters, add shadows and pointers and are passed on to
 * the next menu.
 */
#include "Scenes/City/Layers/Menus/Samuri/MSamuriList.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/TimedAction.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/Samuri/MMerge.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriAdvanced.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriInfo.h"
#include "Scenes/City/Layers/Menus/Samuri/SamuriRow.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MSamuriList);

namespace {

constexpr const char* kShadowFile = "menu_samuri_list_shadow1.ccbi";
/// The tutorial's shadow over the roster; a place of its own, apart from the loading overlay.
constexpr Place kPlaceShadow{1, 1000};
constexpr Place kPlaceAlert{1, 1};
// In seconds: the hint is gone after 0.5 + 10 + 1 = 11.5.
constexpr float kLockHintIn = 0.5f, kLockHintStays = 10, kLockHintOut = 1;
/// Below this rarity a samurai cannot be advanced.
constexpr int kAdvanceRarity = 5;

using samuri_row::show;
using samuri_row::shows;

} // namespace

// Moves the node by dx in half a second and back in a quarter, without end. Each round adds up to
// zero, so the node keeps its place, but a second call on the same node needs stopAllActions()
// first or the two movements mix.
void bobSideways(Node& pointer, float dx)
{
    pointer.runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.5f, {dx, 0}), MoveBy::create(0.25f, {-dx, 0})})));
}

void MSamuriList::bind(Binder& file)
{
    SortedListMenu::bind(file);
    BIND_MEMBER(file, m_pSamuriList);
    BIND_MEMBER(file, m_pButtonSetLeader);
    BIND_MEMBER(file, m_pNodeBottom);
    BIND_MEMBER(file, m_pNodeTutorial0);
    BIND_MEMBER(file, m_pNodeTutorial1);
    BIND_MEMBER(file, m_pLabelLock);
    BIND_MEMBER(file, m_pLabelSacrifice);
    BIND_MEMBER(file, m_pLabelAdvanced);
    BIND_MEMBER(file, m_pMenuItemSacrifice);
    BIND_MEMBER(file, m_pMenuItemAdvanced);
    BIND_BUTTON(file, MSamuriList, onButtonCloseForm);
    BIND_BUTTON(file, MSamuriList, onButtonSamuriInfo);
    BIND_BUTTON(file, MSamuriList, onButtonSetLeader);
    BIND_BUTTON(file, MSamuriList, onButtonMerge);
    BIND_BUTTON(file, MSamuriList, onButtonSacrifice);
    BIND_BUTTON(file, MSamuriList, onButtonAdvanced);
}

// The sort order has to be settled before revalidate() fills the list, so the tutorial flags are
// handled first.
void MSamuriList::onEnter()
{
    NUIForm::onEnter();
    if (_tutorialEquip)
        addTutorialShadow();
    if (_tutorialTroop) {
        // The troop tutorial starts from a fixed order, whatever the player had chosen.
        _sort.ascending = false;
        _sort.order = SortOrder::Default;
        addTutorialShadow();
    }
    revalidate();

    m_pLabelLock->setText(DatModuleUtil::getString("item_hint_142"));
    m_pLabelLock->setOpacity(0);
    // The hint about locking fades in, stays and fades out, then takes itself off the form.
    m_pLabelLock->runAction(Sequence::create({FadeIn::create(kLockHintIn), Delay::create(kLockHintStays),
                                              FadeOut::create(kLockHintOut),
                                              Call::createWithTarget([](Node* label) { label->removeFromParent(); })}));

    m_pNodeTutorial0->setVisible(false);
    m_pNodeTutorial1->setVisible(_tutorialMerge);
    for (Node* pointer : {m_pNodeTutorial0.get(), m_pNodeTutorial1.get()})
        if (Node* hand = pointer->childByTag(0)) {
            // Entering again would otherwise start a second swing on top of the first.
            hand->stopAllActions();
            bobSideways(*hand, 10);
        }

    // Set on each entry, so that what shows does not depend on the scene file: advancing is
    // offered, sacrificing is not.
    m_pMenuItemSacrifice->setVisible(false);
    m_pLabelSacrifice->setVisible(false);
    m_pLabelAdvanced->setVisible(true);
    m_pMenuItemAdvanced->setVisible(true);
}

void MSamuriList::addTutorialShadow()
{
    // With both tutorial flags set, onEnter() calls this twice; removing the earlier shadow leaves
    // just one. onButtonSamuriInfo() removes it by the same tag.
    removeChildByTag(kPlaceShadow.tag);
    Node* shadow = sorted_list::readRowFile(kShadowFile, this);
    if (!shadow)
        return;
    addChild(shadow, kPlaceShadow.z, kPlaceShadow.tag);
    if (Node* hand = shadow->childByTag(0))
        bobSideways(*hand, 10);
}

// The sides are swapped so that the higher level comes first: 30 stands before 12. Equal levels
// give false both ways, as a sort needs.
bool MSamuriList::compareLevel(const std::string& a, const std::string& b)
{
    return samuri_row::levelOf(b) < samuri_row::levelOf(a);
}

// Swapped like compareLevel(), so the rarest come first.
bool MSamuriList::compareRare(const std::string& a, const std::string& b)
{
    return samuri_row::rarityOf(b) < samuri_row::rarityOf(a);
}

std::vector<std::string> MSamuriList::ids() const
{
    // Null records are no samurai and get no row.
    return samuri::ownedIds(playerState());
}

SortKeys MSamuriList::sortKeys() const
{
    return samuri_row::sortKeys();
}

void MSamuriList::onListNodeCreate(YKListNode* row)
{
    // A row may be filled more than once; the old content goes first, also when the samurai no
    // longer exists.
    row->removeAllChildren();
    // A row keeps its place when its samurai has gone (fed, given up); it then stands empty.
    const std::string uid = sorted_list::idOf(*row);
    const Value& entry = samuri::record(uid);
    if (!entry.isObject())
        return;
    // The row's content draws on these frames, so they are loaded before it is read.
    SpriteFrameCache::shared().addSheet(samuri::kListFrames);
    Node* content = addRowContent(*row);
    if (!content)
        return;
    samuri_row::fill(*content, uid);
    show(content, kTagLocked, entry["is_locked"].getInt64() == 1);
    if (MenuItem* select = samuri_row::item(*content, kTagSelectMenu))
        select->setHandler("onSamuriSelected", [this](Node* sender) { onSamuriSelected(sender); });
    if (MenuItem* lock = samuri_row::item(*content, kTagLockMenu))
        lock->setHandler("onSamuriLock", [this](Node* sender) { onSamuriLock(sender); });
    // Filling the selected row again may change its corps mark, so the leader button is set anew.
    // It is enabled only for a samurai in the corps.
    if (shows(content, kTagHighlight))
        m_pButtonSetLeader->setEnabled(shows(content, kTagInCorps));
}

void MSamuriList::onSamuriSelected(Node* sender)
{
    m_pButtonSetLeader->setEnabled(shows(select(sender), kTagInCorps));
}

// The button sits in a menu inside the row's content, so the row is three parents up. It locks or
// unlocks its own row's samurai, which need not be the selected one.
void MSamuriList::onSamuriLock(Node* sender)
{
    Node* content = sender && sender->parent() ? sender->parent()->parent() : nullptr;
    Node* row = content ? content->parent() : nullptr;
    if (!row)
        return;
    const std::string uid = sorted_list::idOf(*row);
    // Sends the opposite of the present state: 0 becomes 1, anything else 0.
    const int locked = samuri::record(uid)["is_locked"].getInt64() != 0 ? 0 : 1;
    AskOptions options;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MSamuriList::onSamuriLocked, "samurai.samurai_locked", {Value(uid), Value(locked)}, options);
}

// The samurai is taken from the answer, not from the selection, which may have moved on since the
// request.
void MSamuriList::onSamuriLocked(const Reply& reply)
{
    if (!reply.succeeded()) {
        if (NUIAlert* alert = NUIAlert::createWithText(
                this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_068")), "OK"))
            addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
        return;
    }
    const Value& changed = reply["base_data"]["samuri"];
    // An answer without a changed samurai ends here, as the first entry is read below.
    if (!changed.isObject() || changed.size() == 0)
        return;
    const auto& [uid, entry] = *changed.getObject().begin();
    // A samurai without a row to mark is skipped; onListNodeCreate() reads the lock from the
    // record when it fills one.
    if (Node* row = sorted_list::rowOf(*m_pSamuriList, uid))
        show(sorted_list::contentOf(*row), kTagLocked, entry["is_locked"].getInt64() == 1);
}

void MSamuriList::onButtonSetLeader()
{
    playClick();
    Node* selected = getSelectedItem();
    if (!selected)
        return;
    AskOptions options;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MSamuriList::onSetCommander, "samuraibase.set_commander",
        {Value(sorted_list::idOf(*selected))}, options);
}

// Writes the new leader into the player's corps here and then redraws the marks.
void MSamuriList::onSetCommander(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceAlert.z, kPlaceAlert.tag);
        return;
    }
    Node* selected = getSelectedItem();
    if (!selected)
        return;
    const std::string uid = sorted_list::idOf(*selected);
    Value& corps = playerState().member("corp");
    // A leader from outside the corps takes the old leader's spot. If "a" leads from spot 2 and
    // "b" is chosen, spot 2 and "leader" both become "b". A samurai already in the corps keeps its
    // spot, and only "leader" changes.
    if (!samuri::inCorps(playerState(), uid)) {
        const std::string oldLeader = corps["leader"].getString();
        // Without the check for an empty old leader, the first empty spot would match it and be
        // filled.
        for (int spot = 1; spot <= samuri::kCorpsSpots; ++spot)
            if (const std::string key = std::to_string(spot); !oldLeader.empty() && corps[key].getString() == oldLeader) {
                corps.member(key) = uid;
                break;
            }
    }
    corps.member("leader") = uid;
    // Goes through all rows, because the old leader loses a mark while the new one gains it.
    for (Node* row : sorted_list::rows(*m_pSamuriList))
        if (Node* content = sorted_list::contentOf(*row))
            samuri_row::showCorpsMarks(*content, sorted_list::idOf(*row));
}

void MSamuriList::onButtonAdvanced()
{
    playClick();
    Node* selected = getSelectedItem();
    if (!selected)
        return;
    const std::string uid = sorted_list::idOf(*selected);
    // Rarity 4 gets the alert and 5 goes on. The alert is placed on the roster's parent, not on
    // the roster.
    if (samuri::rarityRank(samuri::rarityOf(samuri::record(uid)["sid"].getString())) < kAdvanceRarity) {
        showAlertOn(parent(), DatModuleUtil::getString("sys_error500101"), kPlaceSheet.z, kPlaceSheet.tag);
        return;
    }
    Node* target = opener();
    // Read before anything closes, so the roster stays open if the menu cannot be read.
    auto* advanced = readMenu<MSamuriAdvanced>(target);
    if (!advanced)
        return;
    advanced->setstrUUID(uid);
    showMenu(target, advanced);
    // Comes last, since closing may release the roster.
    closeMenu(this, false);
}

void MSamuriList::onButtonMerge()
{
    playClick();
    Node* selected = getSelectedItem();
    if (!selected)
        return;
    Node* target = opener();
    auto* merge = readMenu<MMerge>(target);
    if (!merge)
        return;
    // The samurai and the tutorial flag are set before the menu is shown, so they are in place
    // when it enters.
    merge->setMergingSamuri(sorted_list::idOf(*selected));
    merge->_tutorial = _tutorialMerge;
    showMenu(target, merge);
    closeMenu(this, false);
}

void MSamuriList::onButtonSacrifice()
{
    playClick();
    Node* target = opener();
    // The roster closes only if the other menu did open.
    if (openMenuFile(target, "menu_sacrifice.ccbi", kPlaceMenu))
        closeMenu(this, false);
}

// Unlike the other menus, the sheet keeps the roster alive: showOver() hides it, and the sheet
// steps through its rows. Closing the roster here would take that list away.
void MSamuriList::onButtonSamuriInfo()
{
    playClick();
    // No sheet opens for no samurai.
    const std::string uid = selectedId();
    auto* sheet = uid.empty() ? nullptr : readMenu<MSamuriInfo>(opener());
    if (!sheet)
        return;
    // The flags go to the sheet before showOver() adds and fills it.
    if (_tutorialEquip) {
        removeChildByTag(kPlaceShadow.tag);
        sheet->_tutorialEquip = true;
    }
    if (_tutorialTroop) {
        removeChildByTag(kPlaceShadow.tag);
        sheet->_tutorialTroop = true;
    }
    sheet->showOver(this, uid);
}

void MSamuriList::onButtonCloseForm()
{
    closeMenu(this);
}

// The base class sorts first. In the merge tutorial, ordering by rarity is a step of its own,
// after which the second pointer replaces the first.
void MSamuriList::onButtonOrderRare()
{
    SortedListMenu::onButtonOrderRare();
    if (_tutorialMerge) {
        m_pNodeTutorial0->setVisible(false);
        m_pNodeTutorial1->setVisible(true);
    }
}
