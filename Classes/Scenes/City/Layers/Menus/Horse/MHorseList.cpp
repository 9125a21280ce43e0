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

MenuItem* rowItem(Node& content, int menuTag)
{
    Node* menu = content.childByTag(menuTag);
    return menu ? menu->childByTag<MenuItem>(MHorseList::kTagRowItem) : nullptr;
}

} // namespace

MHorseList::~MHorseList()
{
    _sort.save();
}

std::vector<std::string> MHorseList::horseIds()
{
    std::vector<std::string> ids;
    for (const auto& [uid, record] : horse::items().getObject())
        if (record.isObject() && horse::isHorse(uid))
            ids.push_back(uid);
    return ids;
}

void MHorseList::bind(Binder& file)
{
    BIND_MEMBER(file, m_pSamuriList);
    BIND_MEMBER(file, m_pSpriteAscending);
    BIND_MEMBER(file, m_pSpriteDescending);
    BIND_MEMBER(file, m_pSpriteOrderLevel);
    BIND_MEMBER(file, m_pSpriteOrderRare);
    BIND_MEMBER(file, m_pSpriteOrderDefault);
    BIND_MEMBER(file, m_pNodeBottom);
    BIND_MEMBER(file, m_pLabelAdvanced);
    BIND_MEMBER(file, m_pMenuItemAdvanced);
    BIND_BUTTON(file, MHorseList, onButtonCloseForm);
    BIND_BUTTON(file, MHorseList, onButtonSamuriInfo);
    BIND_BUTTON(file, MHorseList, onButtonMerge);
    BIND_BUTTON(file, MHorseList, onButtonAdvanced);
    BIND_BUTTON(file, MHorseList, onButtonAscending);
    BIND_BUTTON(file, MHorseList, onButtonDescending);
    BIND_BUTTON(file, MHorseList, onButtonOrderLevel);
    BIND_BUTTON(file, MHorseList, onButtonOrderRare);
    BIND_BUTTON(file, MHorseList, onButtonOrderDefault);
}

void MHorseList::onLoaded()
{
    m_pSamuriList->setIsClippingEnabled(true);
    m_pSamuriList->setKnobImage(nullptr);
    // The rows are those of the opening: a horse gained or lost meanwhile keeps the count as it was.
    const Size rowSize = sorted_list::rowSizeOf(kRowFile, m_pSamuriList.get());
    sorted_list::appendRows(*m_pSamuriList, horseIds().size(), rowSize,
                            [this](YKListNode* row) { onListNodeCreate(row); });
}

void MHorseList::onEnter()
{
    NUIForm::onEnter();
    revalidate();
}

Node* MHorseList::getSelectedItem() const
{
    return sorted_list::selectedRow(*m_pSamuriList, kTagHighlight);
}

std::string MHorseList::selectedId() const
{
    Node* row = getSelectedItem();
    return row ? sorted_list::idOf(*row) : std::string();
}

bool MHorseList::compareLevel(const std::string& a, const std::string& b)
{
    return horse::items()[b]["lv"].getInt64() < horse::items()[a]["lv"].getInt64();
}

bool MHorseList::compareRare(const std::string& a, const std::string& b)
{
    return horse::rarity(b) < horse::rarity(a);
}

void MHorseList::sort(std::vector<std::string>& ids) const
{
    ids = horseIds();
    // The order of `compareLevel` and `compareRare`, with each key read once.
    sortIds(ids, _sort.order,
            {[](const std::string& uid) { return long(horse::items()[uid]["lv"].getInt64()); },
             [](const std::string& uid) { return long(horse::rarity(uid)); }});
}

void MHorseList::revalidate()
{
    m_pSpriteAscending->setVisible(_sort.ascending);
    m_pSpriteDescending->setVisible(!_sort.ascending);
    m_pSpriteOrderLevel->setVisible(_sort.order == SortOrder::Level);
    m_pSpriteOrderRare->setVisible(_sort.order == SortOrder::Rarity);
    m_pSpriteOrderDefault->setVisible(_sort.order == SortOrder::Default);
    std::vector<std::string> ids;
    sort(ids);
    sorted_list::assignIds(*m_pSamuriList, ids, _sort.ascending);
}

void MHorseList::onListNodeCreate(YKListNode* row)
{
    row->removeAllChildren();
    const std::string uid = sorted_list::idOf(*row);
    SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    Node* content = sorted_list::readRowFile(kRowFile, m_pSamuriList.get());
    if (!content)
        return;
    row->addChild(content, 0, 0);
    if (!getSelectedItem())
        show(content, kTagHighlight, true);

    const Value& item = horse::items()[uid];
    const Value& row_ = horse::templateOf(uid);
    const Value& equip = row_["equip"];
    const int level = item["lv"].getInt();
    const int evolution = item["evolution"].isNull() ? 0 : item["evolution"]["base"].getInt();
    show(content, kTagInUse, DatModuleUtil::getIsInUse(uid));
    if (auto* name = content->childByTag<Label>(kTagName))
        fitName(*name, DatModuleUtil::localized(row_, "name"), kNameWidth);
    setLabel(content, kTagLevel, "Lv." + std::to_string(level));
    setLabel(content, kTagSpeed,
             "速度+" + std::to_string(forge::statAt(DatModuleUtil::intOf(equip["bspd"]),
                                                    DatModuleUtil::floatOf(equip["Ub2"]), level, evolution)));
    setLabel(content, kTagTroops,
             "兵力+" + std::to_string(forge::statAt(DatModuleUtil::intOf(equip["bhp"]),
                                                    DatModuleUtil::floatOf(equip["Ub1"]), level, evolution)));
    horse::dressRarityFrame(content->childByTag<Sprite>(kTagRarity), item, row_);
    if (MenuItem* select = rowItem(*content, kTagSelectMenu))
        select->setHandler("onSamuriSelected", [this](Node* sender) { onSamuriSelected(sender); });
}

void MHorseList::onSamuriSelected(Node* sender)
{
    for (Node* row : sorted_list::rows(*m_pSamuriList))
        show(sorted_list::contentOf(*row), kTagHighlight, false);
    // The select button stands in its menu, which stands in the row's content.
    Node* content = sender && sender->parent() ? sender->parent()->parent() : nullptr;
    show(content, kTagHighlight, true);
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
    forge->setCurrentProduceItem(uid);
    showMenu(parent(), forge, kPlaceMenu);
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

void MHorseList::setOrder(SortOrder order)
{
    if (_sort.order == order)
        return;
    _sort.order = order;
    revalidate();
}

void MHorseList::setAscending(bool ascending)
{
    if (_sort.ascending == ascending)
        return;
    _sort.ascending = ascending;
    revalidate();
}

void MHorseList::onButtonAscending()
{
    setAscending(true);
}

void MHorseList::onButtonDescending()
{
    setAscending(false);
}

void MHorseList::onButtonOrderLevel()
{
    setOrder(SortOrder::Level);
}

void MHorseList::onButtonOrderRare()
{
    setOrder(SortOrder::Rarity);
}

void MHorseList::onButtonOrderDefault()
{
    setOrder(SortOrder::Default);
}
