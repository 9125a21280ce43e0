/*
 * Gives the blacksmith menus their common ground: the shared labels and list, the lookups from an
 * item's uid to its template row and icon, and the filling of one list cell. The uid travels with
 * an icon as an ItemId object, so an icon read back from a slot leads to the player data again.
 * bind() has to run before onLoaded(), which uses the bound list and effect layer.
 */
#include "Scenes/City/Layers/Menus/Blacksmith/ItemWorkbench.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/TimedAction.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKVList.h"

using JsonBox::Value;

namespace {

constexpr int kTagName = 1;
constexpr int kTagLevel = 2;
constexpr int kTagMenu = 3;
constexpr int kTagWorn = 5;
constexpr int kTagItem = 6;
constexpr Place kPlaceEffects{100, 100};

} // namespace

void ItemWorkbench::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pLabelBasePropName);
    BIND_MEMBER(file, m_pLabelBasePropCurr);
    BIND_MEMBER(file, m_pLabelBasePropNext);
    BIND_MEMBER(file, m_pLabelSuccessRate);
    BIND_MEMBER(file, m_pLabelProduceCost);
    BIND_MEMBER(file, m_pLabelUpgrade);
    BIND_MEMBER(file, m_pItemList);
    BIND_MEMBER(file, m_pLayerEffect);
    BIND_MEMBER(file, m_pSpriteEffect);
    file.button("onButtonCloseForm", [this](engine::Node*) { closeMenu(this); });
}

void ItemWorkbench::onLoaded()
{
    m_pItemList->isDragOutsideEnabled = false;
    m_pItemList->setKnobImage(nullptr);
    m_pItemList->setClipping(true);
    _effects = NUIEffectsView::create(this);
    m_pLayerEffect->addChild(_effects, kPlaceEffects.z, kPlaceEffects.tag);
}

Value& ItemWorkbench::player()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

const Value& ItemWorkbench::templateOf(const std::string& uid)
{
    // The owned record's "iid" is the key of its row in the item table.
    return DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable,
                                   player()["item"][uid]["iid"].getString());
}

std::string ItemWorkbench::idOf(const engine::Node* icon)
{
    // A null icon and one without an ItemId both give an empty string, so callers have a single
    // case to test.
    const auto* id = icon ? dynamic_cast<const ItemId*>(icon->userObject()) : nullptr;
    return id ? id->text : std::string();
}

engine::Node* ItemWorkbench::iconOf(const std::string& uid)
{
    return DatModuleUtil::getNodeByItemUUID(player()["item"], uid);
}

YKDroppableMenuItemImage* ItemWorkbench::cellItem(engine::Node* cell)
{
    engine::Node* menu = cell ? cell->childByTag(kTagMenu) : nullptr;
    return menu ? menu->childByTag<YKDroppableMenuItemImage>(kTagItem) : nullptr;
}

void ItemWorkbench::showLevel(engine::Node* cell, const std::string& uid)
{
    if (auto* level = cell->childByTag<engine::Label>(kTagLevel))
        level->setText("Lv." + std::to_string(player()["item"][uid]["lv"].getInt()));
}

YKDroppableMenuItemImage* ItemWorkbench::fillCell(engine::Node* cell, const std::string& uid, bool level,
                                                  bool worn)
{
    YKDroppableMenuItemImage* item = cellItem(cell);
    if (!item)
        return nullptr;
    if (auto* name = cell->childByTag<engine::Label>(kTagName))
        name->setText(DatModuleUtil::localized(templateOf(uid), "name"));
    // iconOf() is called twice in this method because a node can hang under one parent only, and
    // the cell needs both an icon and a picture.
    if (engine::Node* icon = iconOf(uid)) {
        icon->setPosition({icon->contentSize().width / 2, icon->contentSize().height / 2});
        item->setDraggable(icon);
    }
    // A second picture stays in the cell while its icon is dragged away.
    if (engine::Node* picture = iconOf(uid))
        item->setNormalImage(picture);
    // Refuses drops by default; a caller that wants another filter sets it on the returned item
    // afterwards.
    item->setFilter([](YKDroppable*, engine::Node*, YKDroppable*) { return false; });
    item->setVisible(true);
    // Without `level`, the level label and the worn mark are left untouched.
    if (!level)
        return item;
    showLevel(cell, uid);
    if (engine::Node* mark = cell->childByTag(kTagWorn))
        mark->setVisible(worn);
    return item;
}

void ItemWorkbench::flashLevelUp(const engine::Vec2& at)
{
    _effects->playSwfAnim("fx_lvup_eqi", at, 0, "run", false, 1.0f, false, 0);
    // Stops a glow still running from an earlier success, so that two sequences do not fade the
    // sprite at once.
    m_pSpriteEffect->stopAllActions();
    // Half a second of waiting, a quarter fading in and a quarter fading out: the glow ends one
    // second after it starts.
    m_pSpriteEffect->runAction(engine::Sequence::create(
        {engine::Delay::create(0.5f), engine::FadeIn::create(0.25f), engine::FadeOut::create(0.25f)}));
}
