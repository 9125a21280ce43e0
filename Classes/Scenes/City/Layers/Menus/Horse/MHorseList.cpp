/*
 * Lists the player's horses and leads on to their detail, the forge and the evolution. The sorted
 * list base is given the ids, the sort keys and the row file, while onListNodeCreate fills a row
 * from the item, its template and the shared stat formula. The detail merely hides this menu and
 * refreshes it on closing. The forge and the evolution replace it: they are opened on the same
 * parent first, and then the list closes itself.
 */
#include "Scenes/City/Layers/Menus/Horse/MHorseList.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Blacksmith/ForgeRules.h"
#include "Scenes/City/Layers/Menus/Horse/HorseItems.h"
#include "Scenes/City/Layers/Menus/Horse/MHorseInfo.h"
#include "Scenes/City/Layers/Menus/Horse/MHorseProduce.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MHorseList);

namespace {

constexpr float kNameWidth = 170;

// Tolerates missing content or a missing child, unlike setLabel, which needs content that is not
// null.
void show(Node* content, int tag, bool visible)
{
    if (Node* child = content ? content->childByTag(tag) : nullptr)
        child->setVisible(visible);
}

void setLabel(Node* content, int tag, const std::string& text)
{
    if (auto* label = content->childByTag<Label>(tag))
        label->setText(text);
}

long levelOf(const std::string& uid)
{
    return long(horse::items()[uid]["lv"].getInt64());
}

long rarityOf(const std::string& uid)
{
    return long(horse::rarity(uid));
}

// The row's button is nested: menuTag finds the menu within the content, and kTagRowItem the item
// within that menu. Null when either is absent.
MenuItem* rowItem(Node& content, int menuTag)
{
    Node* menu = content.childByTag(menuTag);
    return menu ? menu->childByTag<MenuItem>(MHorseList::kTagRowItem) : nullptr;
}

} // namespace

std::vector<std::string> MHorseList::horseIds()
{
    std::vector<std::string> ids;
    // Entries that are not objects are skipped before their template is looked up.
    for (const auto& [uid, record] : horse::items().getObject())
        if (record.isObject() && horse::isHorse(uid))
            ids.push_back(uid);
    return ids;
}

void MHorseList::bind(Binder& file)
{
    SortedListMenu::bind(file);
    BIND_MEMBER(file, m_pSamuriList);
    BIND_MEMBER(file, m_pNodeBottom);
    BIND_MEMBER(file, m_pLabelAdvanced);
    BIND_MEMBER(file, m_pMenuItemAdvanced);
    BIND_BUTTON(file, MHorseList, onButtonCloseForm);
    BIND_BUTTON(file, MHorseList, onButtonSamuriInfo);
    BIND_BUTTON(file, MHorseList, onButtonMerge);
    BIND_BUTTON(file, MHorseList, onButtonAdvanced);
}

void MHorseList::onEnter()
{
    NUIForm::onEnter();
    revalidate();
}

// True when a goes before b, highest level first: 30 stands before 12. Equal levels give false
// both ways, as a sort comparison must.
bool MHorseList::compareLevel(const std::string& a, const std::string& b)
{
    return levelOf(b) < levelOf(a);
}

bool MHorseList::compareRare(const std::string& a, const std::string& b)
{
    return rarityOf(b) < rarityOf(a);
}

SortKeys MHorseList::sortKeys() const
{
    // Both functions take a uid and return its number; level comes first, then rarity.
    return {levelOf, rarityOf};
}

// Builds the content afresh from the uid the row carries, so calling it again for the same row
// replaces the content.
void MHorseList::onListNodeCreate(YKListNode* row)
{
    row->removeAllChildren();
    const std::string uid = sorted_list::idOf(*row);
    // The sheet is added before the content is read and dressed, since frames are looked up by
    // name from here on.
    SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    Node* content = addRowContent(*row);
    if (!content)
        return;

    const Value& item = horse::items()[uid];
    const Value& row_ = horse::templateOf(uid);
    const Value& equip = row_["equip"];
    const int level = item["lv"].getInt();
    // A horse that has never evolved has no "evolution" record and counts as 0.
    const int evolution = item["evolution"].isNull() ? 0 : item["evolution"]["base"].getInt();
    show(content, kTagInUse, DatModuleUtil::getIsInUse(uid));
    if (auto* name = content->childByTag<Label>(kTagName))
        fitName(*name, DatModuleUtil::localized(row_, "name"), kNameWidth);
    setLabel(content, kTagLevel, "Lv." + std::to_string(level));
    // Speed grows from "bspd" by "Ub2" and troops from "bhp" by "Ub1". MHorseProduce uses the same
    // pairs and formula, so both menus show the same figures.
    setLabel(content, kTagSpeed,
             "速度+" + std::to_string(forge::statAt(DatModuleUtil::intOf(equip["bspd"]),
                                                    DatModuleUtil::floatOf(equip["Ub2"]), level, evolution)));
    setLabel(content, kTagTroops,
             "兵力+" + std::to_string(forge::statAt(DatModuleUtil::intOf(equip["bhp"]),
                                                    DatModuleUtil::floatOf(equip["Ub1"]), level, evolution)));
    horse::dressRarityFrame(content->childByTag<Sprite>(kTagRarity), item, row_);
    // The handler keeps a bare pointer to this menu, so the row must not outlive it.
    if (MenuItem* select = rowItem(*content, kTagSelectMenu))
        select->setHandler("onSamuriSelected", [this](Node* sender) { onSamuriSelected(sender); });
}

void MHorseList::onButtonCloseForm()
{
    closeMenu(this);
}

void MHorseList::onButtonSamuriInfo()
{
    const std::string uid = selectedId();
    if (uid.empty())
        return;
    playClick();
    auto* info = readMenu<MHorseInfo>(parent());
    if (!info)
        return;
    showMenu(parent(), info, kPlaceSheet);
    // Held, the list hides until the detail closes.
    info->holdList(this);
    // Comes after holdList, because setUUID asks the held list for its rows to decide on the
    // previous and next buttons.
    info->setUUID(uid);
}

void MHorseList::onButtonMerge()
{
    playClick();
    const std::string uid = selectedId();
    if (uid.empty())
        return;
    auto* forge = readMenu<MHorseProduce>(parent());
    if (!forge)
        return;
    // The horse is set before the forge is shown, so that it is already known when the forge
    // enters.
    forge->setCurrentProduceItem(uid);
    showMenu(parent(), forge, kPlaceMenu);
    // Last, since parent() is needed until the forge is up. If the forge could not be read, the
    // early return keeps the list on screen.
    closeMenu(this, false);
}

void MHorseList::onButtonAdvanced()
{
    playClick();
    // The evolution looks for the list beneath it to know that it works on horses, so the list leaves
    // only once the evolution has entered.
    if (auto* hud = dynamic_cast<CityHud*>(parent()))
        hud->openBuildingMenu("menu_produce_evolution.ccbi", Value(), false);
    closeMenu(this, false);
}
