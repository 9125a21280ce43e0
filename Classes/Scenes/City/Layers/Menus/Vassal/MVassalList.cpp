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
using samuri_row::shows;

DECLARE_MENU(MVassalList);

namespace {

constexpr Place kPlaceAlert{1, 1};
/// A promotion card raises only samurai of this rarity and above.
constexpr int kPromotionRarity = 5;

Value& state()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

long levelOf(const std::string& uid)
{
    return long(samuri::record(uid)["lv"].getInt64());
}

long rarityOf(const std::string& uid)
{
    return long(samuri::rarityRank(samuri::rarityOf(samuri::record(uid)["sid"].getString())));
}

} // namespace

MVassalList::~MVassalList()
{
    // Only the vassal mode keeps the order it was left in; the card modes forget theirs.
    if (mode().empty())
        _sort.save();
}

std::string MVassalList::mode() const
{
    const auto* text = dynamic_cast<const ItemId*>(userObject());
    return text ? text->text : std::string();
}

void MVassalList::bind(Binder& file)
{
    BIND_MEMBER(file, m_pVassalList);
    BIND_MEMBER(file, m_pSpriteAscending);
    BIND_MEMBER(file, m_pSpriteDescending);
    BIND_MEMBER(file, m_pSpriteOrderLevel);
    BIND_MEMBER(file, m_pSpriteOrderRare);
    BIND_MEMBER(file, m_pSpriteOrderDefault);
    BIND_MEMBER(file, m_pButtonSetVassal);
    BIND_MEMBER(file, m_pButtonSamuriExCard);
    BIND_MEMBER(file, m_pNodeBottom);
    BIND_MEMBER(file, m_pLabelSetVassal);
    BIND_MEMBER(file, m_pLabelSamuriExCard);
    BIND_BUTTON(file, MVassalList, onButtonCloseForm);
    BIND_BUTTON(file, MVassalList, onButtonSamuriInfo);
    BIND_BUTTON(file, MVassalList, onButtonSetVassal);
    BIND_BUTTON(file, MVassalList, onButtonSamuriExCard);
    BIND_BUTTON(file, MVassalList, onButtonAscending);
    BIND_BUTTON(file, MVassalList, onButtonDescending);
    BIND_BUTTON(file, MVassalList, onButtonOrderLevel);
    BIND_BUTTON(file, MVassalList, onButtonOrderRare);
    BIND_BUTTON(file, MVassalList, onButtonOrderDefault);
}

void MVassalList::onLoaded()
{
    m_pVassalList->setIsClippingEnabled(true);
    m_pVassalList->setKnobImage(nullptr);
    const Size rowSize = sorted_list::rowSizeOf(kRowFile, m_pVassalList.get());
    sorted_list::appendRows(*m_pVassalList, samuri::ownedIds(state()).size(), rowSize,
                            [this](YKListNode* row) { onListNodeCreate(row); });
}

void MVassalList::onEnter()
{
    NUIForm::onEnter();
    const bool cards = !mode().empty();
    m_pLabelSetVassal->setVisible(!cards);
    m_pButtonSetVassal->setEnabled(!cards);
    m_pButtonSetVassal->setVisible(!cards);
    m_pLabelSamuriExCard->setVisible(cards);
    m_pButtonSamuriExCard->setEnabled(cards);
    m_pButtonSamuriExCard->setVisible(cards);
    revalidate();
}

Node* MVassalList::getSelectedItem() const
{
    return sorted_list::selectedRow(*m_pVassalList, MSamuriList::kTagHighlight);
}

std::string MVassalList::selectedId() const
{
    Node* row = getSelectedItem();
    return row ? sorted_list::idOf(*row) : std::string();
}

bool MVassalList::compareLevel(const std::string& a, const std::string& b)
{
    return levelOf(b) < levelOf(a);
}

bool MVassalList::compareRare(const std::string& a, const std::string& b)
{
    return rarityOf(b) < rarityOf(a);
}

void MVassalList::sort(std::vector<std::string>& ids) const
{
    ids = samuri::ownedIds(state());
    sortIds(ids, _sort.order, {levelOf, rarityOf});
}

void MVassalList::revalidate()
{
    m_pSpriteAscending->setVisible(_sort.ascending);
    m_pSpriteDescending->setVisible(!_sort.ascending);
    m_pSpriteOrderLevel->setVisible(_sort.order == SortOrder::Level);
    m_pSpriteOrderRare->setVisible(_sort.order == SortOrder::Rarity);
    m_pSpriteOrderDefault->setVisible(_sort.order == SortOrder::Default);
    std::vector<std::string> ids;
    sort(ids);
    sorted_list::assignIds(*m_pVassalList, ids, _sort.ascending);
}

void MVassalList::onListNodeCreate(YKListNode* row)
{
    row->removeAllChildren();
    const std::string uid = sorted_list::idOf(*row);
    if (!samuri::record(uid).isObject())
        return;
    Node* content = sorted_list::readRowFile(kRowFile, m_pVassalList.get());
    if (!content)
        return;
    row->addChild(content, 0, 0);
    const bool firstSelected = !getSelectedItem();
    show(content, MSamuriList::kTagHighlight, firstSelected);
    show(content, MSamuriList::kTagHighlightEdge, firstSelected);
    samuri_row::fill(*content, uid);
    show(content, kTagVassalMark, DatModuleUtil::isVassal(uid));
    if (MenuItem* select = samuri_row::item(*content, MSamuriList::kTagSelectMenu))
        select->setHandler("onSamuriSelected", [this](Node* sender) { onSamuriSelected(sender); });
}

void MVassalList::onSamuriSelected(Node* sender)
{
    for (Node* row : sorted_list::rows(*m_pVassalList)) {
        Node* content = sorted_list::contentOf(*row);
        show(content, MSamuriList::kTagHighlight, false);
        show(content, MSamuriList::kTagHighlightEdge, false);
    }
    Node* content = samuri_row::contentOfItem(sender);
    show(content, MSamuriList::kTagHighlight, true);
    show(content, MSamuriList::kTagHighlightEdge, true);
}

void MVassalList::onButtonSetVassal()
{
    playClick();
    const std::string uid = selectedId();
    if (uid.empty())
        return;
    if (!samuri::canBecomeVassal(state(), uid)) {
        if (NUIAlert* alert = NUIAlert::createWithText(this, DatModuleUtil::getString("vassal_cannot_set"),
                                                       DatModuleUtil::getString("globe_accpect"))) {
            alert->setPosition({});
            addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
        }
        return;
    }
    Node* target = parent();
    auto* vassals = readMenu<MVassal>(target);
    if (!vassals)
        return;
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
        if (rarityOf(uid) < kPromotionRarity) {
            showAlertOn(target, "只有R5和特级武奖才可以进阶!", kPlaceSheet);
        } else if (auto* advanced = readMenu<MSamuriAdvanced>(target)) {
            advanced->setstrUUID(uid);
            showMenu(target, advanced);
        }
    }
    closeMenu(this, false);
}

void MVassalList::onButtonSamuriInfo()
{
    playClick();
    // Without a chosen samurai there is no sheet to show.
    const std::string uid = selectedId();
    if (uid.empty())
        return;
    Node* target = parent();
    auto* sheet = readMenu<MSamuriInfo>(target);
    if (!sheet)
        return;
    sheet->_openerValue = _vassalIndex;
    showMenu(target, sheet);
    sheet->holdOpener(this);
    sheet->setUUID(uid);
}

void MVassalList::onButtonCloseForm()
{
    playClick();
    // Back to the menu the chooser came from, on whatever the chooser stands: the town, the campaign map.
    openMenuFile(parent(), mode().empty() ? MVassal::kMenu.file : "menu_bag.ccbi", kPlaceMenu);
    closeMenu(this, false);
}

void MVassalList::setOrder(SortOrder order)
{
    if (_sort.order == order)
        return;
    _sort.order = order;
    revalidate();
}

void MVassalList::setAscending(bool ascending)
{
    if (_sort.ascending == ascending)
        return;
    _sort.ascending = ascending;
    revalidate();
}

void MVassalList::onButtonOrderLevel()
{
    setOrder(SortOrder::Level);
}

void MVassalList::onButtonOrderRare()
{
    setOrder(SortOrder::Rarity);
}

void MVassalList::onButtonOrderDefault()
{
    setOrder(SortOrder::Default);
}

void MVassalList::onButtonAscending()
{
    setAscending(true);
}

void MVassalList::onButtonDescending()
{
    setAscending(false);
}
