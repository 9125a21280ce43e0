/*
 * Lists the player's samurai and passes the chosen one on to another menu. The text of the user
 * object sets the purpose: empty to seat a vassal, otherwise the use of an experience or promotion
 * card. onEnter shows the button that fits, and that button's handler loads the next menu, gives
 * it the samurai and closes the list. Filling and sorting the rows is left to the samuri_row
 * helpers.
 */
#include "Scenes/City/Layers/Menus/Vassal/MVassalList.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriAdvanced.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriExpCard.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriInfo.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriList.h"
#include "Scenes/City/Layers/Menus/Samuri/SamuriRow.h"
#include "Scenes/City/Layers/Menus/Vassal/MVassal.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using namespace engine;
using JsonBox::Value;
using samuri_row::show;

DECLARE_MENU(MVassalList);

namespace {

constexpr Place kPlaceAlert{1, 1};
/// A promotion card raises only samurai of this rarity and above.
constexpr int kPromotionRarity = 5;

} // namespace

MVassalList::~MVassalList()
{
    // Only the vassal mode keeps the order it was left in; the card modes forget theirs.
    _keepsOrder = mode().empty();
}

std::string MVassalList::mode() const
{
    // No user object, or one of another type, counts as the vassal mode, just like an empty text.
    const auto* text = dynamic_cast<const ItemId*>(userObject());
    return text ? text->text : std::string();
}

void MVassalList::bind(Binder& file)
{
    // The base class binds its own members and buttons first; without this call they would stay
    // unbound.
    SortedListMenu::bind(file);
    BIND_MEMBER(file, m_pVassalList);
    BIND_MEMBER(file, m_pButtonSetVassal);
    BIND_MEMBER(file, m_pButtonSamuriExCard);
    BIND_MEMBER(file, m_pNodeBottom);
    BIND_MEMBER(file, m_pLabelSetVassal);
    BIND_MEMBER(file, m_pLabelSamuriExCard);
    BIND_BUTTON(file, MVassalList, onButtonCloseForm);
    BIND_BUTTON(file, MVassalList, onButtonSamuriInfo);
    BIND_BUTTON(file, MVassalList, onButtonSetVassal);
    BIND_BUTTON(file, MVassalList, onButtonSamuriExCard);
}

void MVassalList::onEnter()
{
    NUIForm::onEnter();
    // The mode is read on entering, so the opener must attach the user object before it shows the
    // list. The two buttons exclude each other, and the hidden one is disabled as well.
    const bool cards = !mode().empty();
    m_pLabelSetVassal->setVisible(!cards);
    m_pButtonSetVassal->setEnabled(!cards);
    m_pButtonSetVassal->setVisible(!cards);
    m_pLabelSamuriExCard->setVisible(cards);
    m_pButtonSamuriExCard->setEnabled(cards);
    m_pButtonSamuriExCard->setVisible(cards);
    revalidate();
}

bool MVassalList::compareLevel(const std::string& a, const std::string& b)
{
    // The arguments are swapped to put the highest level first: 30 comes before 10. Equal levels
    // give false both ways, which a sort needs from its comparison.
    return samuri_row::levelOf(b) < samuri_row::levelOf(a);
}

bool MVassalList::compareRare(const std::string& a, const std::string& b)
{
    return samuri_row::rarityOf(b) < samuri_row::rarityOf(a);
}

std::vector<std::string> MVassalList::ids() const
{
    return samuri::ownedIds(playerState());
}

SortKeys MVassalList::sortKeys() const
{
    return samuri_row::sortKeys();
}

void MVassalList::onListNodeCreate(YKListNode* row)
{
    // A row may be built more than once; clearing it keeps the old content from staying under the
    // new.
    row->removeAllChildren();
    const std::string uid = sorted_list::idOf(*row);
    // A samurai that is no longer in the player's records leaves an empty row instead of stale
    // data.
    if (!samuri::record(uid).isObject())
        return;
    Node* content = addRowContent(*row);
    if (!content)
        return;
    samuri_row::fill(*content, uid);
    show(content, kTagVassalMark, DatModuleUtil::isVassal(uid));
    // The handler captures this list, so the row's button must not be used after the list is gone.
    if (MenuItem* select = samuri_row::item(*content, MSamuriList::kTagSelectMenu))
        select->setHandler("onSamuriSelected", [this](Node* sender) { onSamuriSelected(sender); });
}

void MVassalList::onButtonSetVassal()
{
    playClick();
    const std::string uid = selectedId();
    if (uid.empty())
        return;
    // Checked before anything is loaded or closed, so after the alert the list is still there for
    // another choice.
    if (!samuri::canBecomeVassal(playerState(), uid)) {
        if (NUIAlert* alert = NUIAlert::createWithText(this, DatModuleUtil::getString("vassal_cannot_set"),
                                                       DatModuleUtil::getString("globe_accpect"))) {
            alert->setPosition({});
            addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
        }
        return;
    }
    // Held in a local because the next menu goes on the same parent that this list is about to
    // leave.
    Node* target = parent();
    auto* vassals = readMenu<MVassal>(target);
    if (!vassals)
        return;
    // Has to come before showMenu, since MVassal sends the seating request when it enters.
    vassals->setSamuriAtIndex(uid, _vassalIndex);
    showMenu(target, vassals);
    closeMenu(this, false);
}

void MVassalList::onButtonSamuriExCard()
{
    playClick();
    const std::string uid = selectedId();
    if (uid.empty())
        return;
    Node* target = parent();
    const std::string purpose = mode();
    if (purpose == kExpCardMode) {
        if (auto* cards = readMenu<MSamuriExpCard>(target)) {
            cards->setMergingSamuri(uid);
            showMenu(target, cards);
        }
    } else if (purpose == kPromotionCardMode) {
        // Rarity 4 is refused, 5 and above pass. The alert goes on the parent, because this list
        // closes right afterwards and would take an alert of its own with it.
        if (samuri_row::rarityOf(uid) < kPromotionRarity) {
            showAlertOn(target, "只有R5和特级武奖才可以进阶!", kPlaceSheet);
        } else if (auto* advanced = readMenu<MSamuriAdvanced>(target)) {
            advanced->setstrUUID(uid);
            showMenu(target, advanced);
        }
    }
    // Reached on all paths with a samurai chosen, also after the rarity alert or when the next
    // menu could not be loaded.
    closeMenu(this, false);
}

void MVassalList::onButtonSamuriInfo()
{
    playClick();
    // Without a chosen samurai there is no sheet to show.
    const std::string uid = selectedId();
    if (auto* sheet = uid.empty() ? nullptr : readMenu<MSamuriInfo>(parent())) {
        // Tells the sheet which position the list was choosing for.
        sheet->_openerValue = _vassalIndex;
        sheet->showOver(this, uid);
    }
}

void MVassalList::onButtonCloseForm()
{
    playClick();
    // Back to the menu the chooser came from, on whatever the chooser stands: the town, the campaign map.
    openMenuFile(parent(), mode().empty() ? MVassal::kMenu.file : "menu_bag.ccbi", kPlaceMenu);
    // Closes the list only after the menu to return to has been opened on the parent.
    closeMenu(this, false);
}
