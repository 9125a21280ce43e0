/*
 * Fills a sheet for one samurai from JSON records handed to it beforehand, and reacts to touches
 * on it. Loading binds the labels and layers, entering builds the equipment cells once, and
 * setUUID then writes the figures, skill lines and worn pieces for one key. The two skill buttons
 * switch between the plain skills and the combination skill, which borrows the first line's
 * labels, and a touched cell opens a panel for its piece. These handlers find their records
 * through _uuid, so they depend on setUUID having run.
 */
#include "Scenes/City/Layers/Menus/Samuri/MSamuriUserInfo.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Portrait.h"
#include "Scenes/City/Layers/Menus/HQ/PlayerDetailRules.h"
#include "Scenes/City/Layers/Menus/Samuri/EquipmentText.h"
#include "Scenes/City/Layers/Menus/Samuri/SkillLine.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKUILayer.h"

#include <algorithm>
#include <cmath>

DECLARE_MENU_WITH_LOADER(MSamuriUserInfo, MSamuriUserInfoLoader);

using JsonBox::Value;

namespace {

constexpr const char* kSlotPictures[samuri::kArmSlots] = {"samuri_weapon.png", "samuri_arm.png", "samuri_item.png",
                                                          "samuri_feet.png", "samuri_horse.png"};
// An equipment cell's parts, by tag.
constexpr int kTagSlotPicture = 1;
constexpr int kTagSlotMenu = 3;
// Equal to the picture's tag without a clash: this one is looked up among the menu's children, the
// picture among the cell's.
constexpr int kTagSlotItem = 1;

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

// Tells a real id from an absent one: an empty string and "0" both mean that the field names
// nothing.
bool named(const std::string& id)
{
    return !id.empty() && id != "0";
}

void setText(engine::Label* label, const std::string& text)
{
    if (label)
        label->setText(text);
}

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

/// A clipping layer that shows the share of its bar (child 0) from the left; an empty bar for no share.
void clipBar(YKUILayer* layer, const engine::Node* sizeOf, float share)
{
    if (!layer)
        return;
    // The bar child keeps its full width; the layer cuts off what lies beyond its own size, which
    // is set below.
    layer->setIsClippingEnabled(true);
    const engine::Node* bar = layer->childByTag(0);
    if (!bar || !sizeOf)
        return;
    // A bar 200 wide with a share of 0.375 gives a layer 75 wide; fractions are cut off and a
    // negative share ends at 0. Only the height comes from sizeOf.
    layer->setContentSize({std::max(0.0f, std::trunc(bar->contentSize().width * share)),
                           std::max(0.0f, std::trunc(sizeOf->contentSize().height))});
}

} // namespace

void MSamuriUserInfo::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pLabelLevel);
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelTrooper);
    BIND_MEMBER(file, m_pLabelExp);
    BIND_MEMBER(file, m_pNodeInfo);
    BIND_MEMBER(file, m_pLabelDefence);
    BIND_MEMBER(file, m_pLabelPower);
    BIND_MEMBER(file, m_pLabelIntelligent);
    BIND_MEMBER(file, m_pLabelAtk);
    BIND_MEMBER(file, m_pLabelDef);
    BIND_MEMBER(file, m_pLabelAtkAdd);
    BIND_MEMBER(file, m_pLabelDefAdd);
    BIND_MEMBER(file, m_pLabelHP);
    BIND_MEMBER(file, m_pLabelSkill1);
    BIND_MEMBER(file, m_pLabelSkill2);
    BIND_MEMBER(file, m_pLabelSkill3);
    BIND_MEMBER(file, m_pLabelSkillDesc1);
    BIND_MEMBER(file, m_pLabelSkillDesc2);
    BIND_MEMBER(file, m_pLabelSkillDesc3);
    BIND_MEMBER(file, m_pLabelSkillTitle);
    BIND_MEMBER(file, m_pSpritePic);
    BIND_MEMBER(file, m_pSpriteRare);
    BIND_MEMBER(file, m_pSpriteRareBg);
    BIND_MEMBER(file, m_pLayerExp);
    BIND_MEMBER(file, m_pLayerHp);
    BIND_MEMBER(file, m_pLayerPicClipping);
    BIND_MEMBER(file, m_pSpriteCurrEquipIcon);
    BIND_MEMBER(file, m_pLabelCurrEquipName);
    BIND_MEMBER(file, m_pLabelCurrEquipLv);
    BIND_MEMBER(file, m_pLabelCurrEquipProp);
    BIND_MEMBER(file, m_pLabelCurrEvolutionProp);
    BIND_MEMBER(file, m_pLabelCurrEquipDesc);
    BIND_MEMBER(file, m_pNodeCurrEquipProp);
    BIND_MEMBER(file, m_pButtonKillLeft);
    BIND_MEMBER(file, m_pButtonKillRight);
    BIND_MEMBER(file, m_pHListEquip);
    BIND_BUTTON(file, MSamuriUserInfo, onButtonCloseForm);
    BIND_BUTTON(file, MSamuriUserInfo, onButtonKillLeft);
    BIND_BUTTON(file, MSamuriUserInfo, onButtonKillRight);
}

void MSamuriUserInfo::onLoaded()
{
    if (m_pLayerPicClipping)
        m_pLayerPicClipping->setIsClippingEnabled(true);
    if (m_pHListEquip)
        m_pHListEquip->setIsClippingEnabled(true);
}

void MSamuriUserInfo::onEnter()
{
    // The layer's own entering only.
    engine::Layer::onEnter();
    // The same sheet can be entered again, and a second pass would append another set of cells
    // with the same tags.
    if (_slotsMade || !m_pHListEquip)
        return;
    // Set before the loop, so a cell whose file cannot be read is not tried again; slotItem
    // returns null for its tag.
    _slotsMade = true;
    engine::SpriteFrameCache::shared().addSheet("ui/samuri.plist");
    for (int slot = 0; slot < samuri::kArmSlots; ++slot) {
        engine::Node* cell = readMenuFileAsLaidOut(kSlotFile, this);
        if (!cell)
            continue;
        cell->setTag(slot);
        engine::Node* menu = cell->childByTag(kTagSlotMenu);
        if (auto* item = menu ? menu->childByTag<YKDroppableMenuItemImage>(kTagSlotItem) : nullptr) {
            item->setHandler("onButtonEquipSelected", engine::whileAlive(this, [this](engine::Node* sender) {
                                 onButtonEquipSelected(sender);
                             }));
            item->setDraggable(nullptr);
        }
        if (auto* picture = cell->childByTag<engine::Sprite>(kTagSlotPicture))
            picture->setFrameName(kSlotPictures[slot]);
        m_pHListEquip->appendChild(cell);
    }
}

// Walks from the list's content pane through the cell and its menu to the item, and returns null
// as soon as a step is missing. Before onEnter has appended the cells it finds nothing.
engine::MenuItemImage* MSamuriUserInfo::slotItem(int slot) const
{
    engine::Node* pane = m_pHListEquip ? m_pHListEquip->getContentPane() : nullptr;
    engine::Node* cell = pane ? pane->childByTag(slot) : nullptr;
    engine::Node* menu = cell ? cell->childByTag(kTagSlotMenu) : nullptr;
    return menu ? menu->childByTag<engine::MenuItemImage>(kTagSlotItem) : nullptr;
}

// Redraws the whole sheet for one key of _samuriBase. The records and the family mark must be set
// before, because they are read here, and the cells must exist, or the worn pieces have nowhere to
// go.
void MSamuriUserInfo::setUUID(const std::string& uuid)
{
    show(m_pNodeCurrEquipProp, false);
    // Stored before the rest is filled: fillSkill and initHListEquip take no uuid and read this
    // one.
    _uuid = uuid;
    const Value& entry = _samuriBase[uuid];
    const Value& templateRow = samuri::templateRow(entry["sid"].getString());
    const samuri::MarkBonus bonus = player_detail::markBonus(_familyMark);

    setText(m_pLabelName, DatModuleUtil::localized(templateRow, "Name"));
    setText(m_pLabelLevel, number(entry["lv"].getInt64()));
    setText(m_pLabelDefence, number(entry["led"].getInt64()));
    setText(m_pLabelPower, number(entry["pow"].getInt64()));
    setText(m_pLabelIntelligent, number(entry["int"].getInt64()));
    // The mark's bonus raises the maximum only. A samurai at 300 with a maximum of 450 and a bonus
    // of 50 reads "300/500", and its bar gets the share of 300 in 500.
    const int maxHp = DatModuleUtil::getMaxHp(entry) + bonus.hp;
    setText(m_pLabelHP, number(entry["hp"].getInt64()) + "/" + number(maxHp));
    engine::Node* hpBar = m_pLayerHp ? m_pLayerHp->childByTag(0) : nullptr;
    clipBar(m_pLayerHp.get(), hpBar, player_detail::share(double(entry["hp"].getInt64()), double(maxHp)));
    // The experience layer takes its height from the HP bar, so without that bar it keeps the size
    // it had.
    clipBar(m_pLayerExp.get(), hpBar,
            samuri::levelProgress(int(entry["lv"].getInt64()), int(entry["exp"].getInt64()),
                                  DatModuleUtil::floatOf(templateRow["ExpAdd"]), DatModuleUtil::getMaxExpByLevel));

    if (m_pSpritePic)
        showPortrait(*m_pSpritePic, entry["sid"].getString(), PortraitSize::Full);
    engine::SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    const std::string& rarity = templateRow["Rare"].getString();
    if (m_pSpriteRareBg)
        m_pSpriteRareBg->setFrameName(samuri::sheetBackgroundFrame(rarity));
    if (m_pSpriteRare)
        m_pSpriteRare->setFrameName(samuri::sheetBadgeFrame(rarity, DatModule::sharedDatModule()->getPostfix()));

    for (int line = 1; line <= 3; ++line)
        fillSkill(line, true);
    setText(m_pLabelSkillTitle, DatModuleUtil::getString("skill_title001"));
    // Skill4 names the combination skill; without one there is no button to its page. The sheet
    // starts on the plain skills, so the button back to them is hidden.
    show(m_pButtonKillRight, named(templateRow["Skill4"].getString()));
    show(m_pButtonKillLeft, false);

    const int attack = DatModuleUtil::getBaseAtk(entry);
    const int defence = DatModuleUtil::getBaseDef(entry);
    setText(m_pLabelAtk, number(attack));
    setText(m_pLabelDef, number(defence));
    // The bracketed figure is the full total, not the increase: base 100, additive 20 and bonus 5
    // show "100" and "(125)".
    setText(m_pLabelAtkAdd, "(" + number(DatModuleUtil::getAdditiveAtk(entry) + attack + bonus.atk) + ")");
    setText(m_pLabelDefAdd, "(" + number(DatModuleUtil::getAdditiveDef(entry) + defence + bonus.def) + ")");
    setText(m_pLabelTrooper, DatModuleUtil::localized(samuri::troopRow(entry["tid"].getString()), "Name"));
    initHListEquip();
}

void MSamuriUserInfo::fillSkill(int line, bool fill)
{
    const Value& entry = _samuriBase[_uuid];
    // A sheet without its record shows the uuid's template at the first level.
    const std::string sid = entry["sid"].isString() ? entry["sid"].getString() : _uuid;
    const std::int64_t level = entry["sid"].isString() ? entry["lv"].getInt64() : 1;
    const Value& templateRow = samuri::templateRow(sid);
    engine::Label* name = line == 1 ? m_pLabelSkill1.get() : line == 2 ? m_pLabelSkill2.get() : m_pLabelSkill3.get();
    engine::Label* desc =
        line == 1 ? m_pLabelSkillDesc1.get() : line == 2 ? m_pLabelSkillDesc2.get() : m_pLabelSkillDesc3.get();
    const std::string field = "Skill" + std::to_string(line);
    const std::string& skillId = templateRow[field].getString();
    show(name, named(skillId));
    show(desc, named(skillId));
    // The visibility is already settled above; leaving here keeps whatever text the labels have.
    if (!named(skillId) || !fill || !name || !desc)
        return;
    fillSkillText(*name, *desc, templateRow, line, level);
}

void MSamuriUserInfo::onButtonKillLeft()
{
    show(m_pButtonKillRight, true);
    show(m_pButtonKillLeft, false);
    setText(m_pLabelSkillTitle, DatModuleUtil::getString("skill_title001"));
    fillSkill(1, true);
    fillSkill(2, false);
    fillSkill(3, false);
}

void MSamuriUserInfo::onButtonKillRight()
{
    show(m_pButtonKillRight, false);
    show(m_pButtonKillLeft, true);
    setText(m_pLabelSkillTitle, DatModuleUtil::getString("skill_title002"));
    const Value& entry = _samuriBase[_uuid];
    const Value& templateRow = samuri::templateRow(entry["sid"].isString() ? entry["sid"].getString() : _uuid);
    const std::string& combination = templateRow["Skill4"].getString();
    if (named(combination) && m_pLabelSkill1 && m_pLabelSkillDesc1) {
        const Value& skill = samuri::skillRow(combination);
        m_pLabelSkill1->setText(DatModuleUtil::localized(skill, "SkillName"));
        m_pLabelSkillDesc1->setText(DatModuleUtil::localized(skill, "SkillDesc"));
        show(m_pLabelSkill1, true);
        show(m_pLabelSkillDesc1, true);
        // The text appears either way; only the colour tells whether the combination holds for
        // _corp and the samurai records.
        const bool holds = player_detail::combinationHolds(_uuid, templateRow, _corp, _samuriBase);
        m_pLabelSkill1->setColor(holds ? kActiveSkill : kInactiveSkill);
        m_pLabelSkillDesc1->setColor(holds ? kActiveSkill : kInactiveSkill);
    }
    for (engine::Node* node : {static_cast<engine::Node*>(m_pLabelSkill2.get()), static_cast<engine::Node*>(m_pLabelSkillDesc2.get()),
                               static_cast<engine::Node*>(m_pLabelSkill3.get()), static_cast<engine::Node*>(m_pLabelSkillDesc3.get())})
        show(node, false);
}

void MSamuriUserInfo::initHListEquip()
{
    const Value& arm = _samuriBase[_uuid]["arm"];
    // The arm record counts from "1" and the cells from 0, so arm "3" goes to the cell with tag 2.
    for (int slot = 1; slot <= samuri::kArmSlots; ++slot) {
        engine::MenuItemImage* item = slotItem(slot - 1);
        if (!item)
            continue;
        // Cleared before the test for an empty slot, or a piece of the samurai shown before would
        // remain.
        item->removeAllChildren();
        const Value& worn = arm[std::to_string(slot)];
        if (samuri::isEmptySlot(worn) || !worn.isString())
            continue;
        engine::Node* icon = DatModuleUtil::getNodeByItemUUID(_itemBase, worn.getString());
        if (!icon)
            continue;
        icon->setPosition({item->contentSize().width / 2, item->contentSize().height / 2});
        if (auto* droppable = dynamic_cast<YKDroppableMenuItemImage*>(item))
            droppable->setDraggable(nullptr);
        item->addChild(icon);
    }
}

// Works as a toggle: while the panel is open a touch only closes it, even on another cell, and the
// next touch can open it again.
void MSamuriUserInfo::onButtonEquipSelected(engine::Node* sender)
{
    if (m_pNodeCurrEquipProp && m_pNodeCurrEquipProp->isVisible()) {
        m_pNodeCurrEquipProp->setVisible(false);
        return;
    }
    for (int slot = 0; slot < samuri::kArmSlots; ++slot) {
        if (slotItem(slot) != sender || !sender)
            continue;
        const Value& worn = _samuriBase[_uuid]["arm"][std::to_string(slot + 1)];
        if (!samuri::isEmptySlot(worn) && worn.isString())
            setCurrentDisplayingItem(worn.getString());
        // The sender was a cell, so the search ends here; an empty slot opens nothing.
        return;
    }
    // A sender that is none of the cells can still name its item through an ItemId in its user
    // object.
    if (sender)
        if (const auto* id = dynamic_cast<const ItemId*>(sender->userObject()))
            setCurrentDisplayingItem(id->text);
}

// Fills the panel for one key of _itemBase and shows it. The record gives the level and the iid,
// which leads to the table row with the name and skill.
void MSamuriUserInfo::setCurrentDisplayingItem(const std::string& itemUuid)
{
    _displayedItem = itemUuid;
    const Value& record = _itemBase[itemUuid];
    const Value& table = DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, record["iid"].getString());
    const EquipmentText lines = equipmentText(record, table, DatModuleUtil::getString);
    setText(m_pLabelCurrEquipProp, lines.main);
    setText(m_pLabelCurrEvolutionProp, lines.evolution);
    const std::string& skill = table["equip"]["Skill"].getString();
    // A piece without a skill gets an empty text, since the label may still describe the piece
    // shown before.
    setText(m_pLabelCurrEquipDesc,
            named(skill) ? DatModuleUtil::localized(samuri::skillRow(skill), "SkillDesc") : std::string());
    setText(m_pLabelCurrEquipName, DatModuleUtil::localized(table, "name"));
    setText(m_pLabelCurrEquipLv, "Lv." + number(record["lv"].getInt64()));
    show(m_pNodeCurrEquipProp, true);
    if (!m_pSpriteCurrEquipIcon)
        return;
    m_pSpriteCurrEquipIcon->removeAllChildren();
    if (engine::Node* icon = DatModuleUtil::getNodeByItemUUID(_itemBase, itemUuid)) {
        icon->setPosition({m_pSpriteCurrEquipIcon->contentSize().width / 2, m_pSpriteCurrEquipIcon->contentSize().height / 2});
        m_pSpriteCurrEquipIcon->addChild(icon);
    }
}

void MSamuriUserInfo::onButtonCloseForm()
{
    playClick();
    // The view is held weakly, so one that has been destroyed in the meantime is simply skipped.
    if (engine::Node* view = _formationView.get())
        view->setVisible(true);
    closeMenu(this, false);
}
