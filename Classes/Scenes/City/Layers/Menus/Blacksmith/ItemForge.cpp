/*
 * Runs a forge menu: the player drags an item from the list into a slot, and the menu shows what
 * one more level costs and brings, asks the server for it and applies the reply. A drop puts a
 * fresh icon in the slot and schedules revalidate(), which reads the item's figures from the
 * player data by the uid on that icon. A tick each second refreshes the cooldown and the button
 * caption. The chosen item is kept nowhere but in the slot's icon, so a reply changes the player
 * data first and the labels are then redrawn from it.
 */
#include "Scenes/City/Layers/Menus/Blacksmith/ItemForge.h"

#include "Engine/Base/Log.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/CooldownClear.h"
#include "Overlays/Components/LazyCells.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Scenes/City/Layers/Menus/Blacksmith/ForgeRules.h"
#include "Scenes/City/Layers/Menus/Building/BuildingRules.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKVList.h"

using JsonBox::Value;

namespace {

constexpr const char* kRowFile = "menu_produce_item.ccbi";
constexpr int kCells = 3;

} // namespace

void ItemForge::bind(engine::Binder& file)
{
    ItemWorkbench::bind(file);
    BIND_MEMBER(file, m_pLabelItemLevelCurr);
    BIND_MEMBER(file, m_pLabelItemLevelNext);
    BIND_MEMBER(file, m_pLabelProduceCooldown);
    BIND_MEMBER(file, m_pMenu);
    BIND_MEMBER(file, m_pDroppable);
    file.button("onButtonProduce", [this](engine::Node*) { onButtonProduce(); });
    file.button("onButtonProduceGold", [this](engine::Node*) { onButtonProduceGold(); });
}

void ItemForge::onLoaded()
{
    ItemWorkbench::onLoaded();
    m_pDroppable->setFilter([this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
        return filterAccept(source, node, target);
    });
    schedule("cooldown", 1.0f, [this](float dt) { onCountdown(dt); });
}

void ItemForge::onEnter()
{
    engine::Layer::onEnter();
    buildList();
    // Sets the cooldown and the caption at once, rather than a second later at the first tick.
    onCountdown(0);
}

const Value& ItemForge::cityEntry() const
{
    return player()["city"][_kind.building];
}

bool ItemForge::locked() const
{
    return buildings::forgeLocked(cityEntry(), _kind.lockSeconds);
}

std::string ItemForge::wearerOf(const std::string& uid) const
{
    // Tries the kind's arm slots on each samurai and returns the key of the first one that wears
    // the item. The test for an empty uid keeps it from matching a slot whose text is empty.
    for (const auto& [key, record] : player()["samuri"].getObject())
        for (int slot = _kind.firstSlot; slot <= _kind.lastSlot; ++slot)
            if (!uid.empty() && record["arm"][std::to_string(slot)].getString() == uid)
                return key;
    return {};
}

void ItemForge::buildList()
{
    engine::SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    std::vector<std::string> ids;
    // Null records are left out, and of the rest only the items of this forge's template type are
    // listed.
    for (const auto& [uid, record] : player()["item"].getObject())
        if (!record.isNull() && templateOf(uid)["type"].getString() == _kind.itemType)
            ids.push_back(uid);
    lazy_cells::fill(*m_pItemList, kRowFile, kCells, std::move(ids), [this](engine::Node* cell, const std::string& uid) {
        YKDroppableMenuItemImage* item = fillCell(cell, uid, true, !wearerOf(uid).empty());
        if (!item)
            return;
        // Replaces the filter that fillCell() has just set, so it has to come after that call.
        item->setFilter([this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
            return filterReject(source, node, target);
        });
        item->setHandler("onButtonItemSelected", [this](engine::Node* sender) { onButtonItemSelected(sender); });
    });
}

bool ItemForge::filterAccept(YKDroppable*, engine::Node* node, YKDroppable*)
{
    // The slot takes a new icon of the item, and the dragged one goes back where it came from.
    placeInSlot(idOf(node));
    return false;
}

bool ItemForge::filterReject(YKDroppable*, engine::Node*, YKDroppable*)
{
    return false;
}

void ItemForge::placeInSlot(const std::string& uid)
{
    // When no icon can be made, the slot keeps what it held and nothing is redrawn.
    engine::Node* icon = iconOf(uid);
    if (!icon)
        return;
    icon->setPosition({m_pDroppable->contentSize().width / 2, m_pDroppable->contentSize().height / 2});
    m_pDroppable->setDraggable(icon);
    // The labels are redrawn through the scheduler and not here, because filterAccept() calls this
    // while a drop is still being handled.
    scheduleOnce("revalidate", 0, [this] { revalidate(); });
}

void ItemForge::setCurrentProduceItem(const std::string& uid)
{
    placeInSlot(uid);
}

std::string ItemForge::slotItem() const
{
    return idOf(m_pDroppable->getDraggable());
}

void ItemForge::revalidate()
{
    // The levels in the list are refreshed even when the slot is empty; the labels below then keep
    // their last texts.
    lazy_cells::forEachBuilt(*m_pItemList, kCells, showLevel);
    const std::string uid = slotItem();
    if (uid.empty())
        return;
    const Value& record = player()["item"][uid];
    const Value& equip = templateOf(uid)["equip"];
    // Level 7 shows as "7>" and "8", and the price is taken at the current level, 7, not at the
    // next.
    const int level = record["lv"].getInt();
    showStats(record, equip);
    m_pLabelItemLevelCurr->setText(std::to_string(level) + ">");
    m_pLabelItemLevelNext->setText(std::to_string(level + 1));
    m_pLabelProduceCost->setText(std::to_string(
        forge::price(DatModuleUtil::intOf(equip["bcost"]), DatModuleUtil::floatOf(equip["updatecost"]), level)));
    m_pLabelSuccessRate->setText(std::to_string(forge::successRate(DatModuleUtil::intOf(equip["rare"]))) + "%");
    // A cooldown that has run out is left to onCountdown(), which hides the label.
    const std::int64_t remaining = buildings::forgeRemaining(cityEntry());
    if (remaining > 0)
        m_pLabelProduceCooldown->setText(DatModuleUtil::getTimeString(double(remaining)));
}

void ItemForge::onCountdown(float)
{
    // The remaining time is read anew on each call, so dt goes unused and late ticks add up to no
    // error.
    const std::int64_t remaining = buildings::forgeRemaining(cityEntry());
    m_pLabelProduceCooldown->setVisible(remaining > 0);
    if (remaining > 0)
        m_pLabelProduceCooldown->setText(DatModuleUtil::getTimeString(double(remaining)));
    m_pLabelUpgrade->setText(caption(locked()));
}

AskOptions ItemForge::waitingOptions() const
{
    // A failed request still reaches the handler, which shows its own alert; hence the succeeded()
    // test at the top of both handlers. The handler also takes the server's patch itself, as
    // onBlacksmithForge() does with base_data.
    AskOptions options;
    options.overlayZ = 1;
    options.alertOnFailure = false;
    options.handleFailure = true;
    options.handlerTakesPatch = true;
    return options;
}

void ItemForge::onButtonProduce()
{
    // While the lock holds, the tap only offers to clear the cooldown. Clearing it does not forge
    // afterwards, so the player has to tap again.
    if (locked()) {
        askToClearCooldown(this, buildings::forgeRemaining(cityEntry()), [this] { onButtonAccelerate(); });
        return;
    }
    playClick();
    forge("1");
}

void ItemForge::onButtonProduceGold()
{
    playClick();
    // Gold goes ahead without a look at the lock; the server tells the two payments apart by "1"
    // for coin and "2" for gold.
    forge("2");
}

void ItemForge::forge(const char* payment)
{
    const std::string uid = slotItem();
    if (uid.empty())
        return;
    ask(this, &ItemForge::onBlacksmithForge, request("forge"), {Value(uid), Value(payment)}, waitingOptions());
}

void ItemForge::onButtonAccelerate()
{
    AskOptions options = waitingOptions();
    // onAccelerate() merges no data itself, so here the patch is not left to the handler.
    options.handlerTakesPatch = false;
    ask(this, &ItemForge::onAccelerate, request("clear_forge_time"), {}, options);
}

void ItemForge::onBlacksmithForge(const Reply& reply)
{
    if (!reply.succeeded()) {
        const std::string alert = errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008"));
        // The hook gets the alert text of a failure; on success it is called with an empty one.
        noteForge(reply, alert);
        showAlertOn(this, alert, kPlaceOnMenu.z, kPlaceOnMenu.tag);
        return;
    }
    noteForge(reply, {});
    // The item forged is the one the request named, whatever the slot holds by now.
    const std::string uid = reply.request[1].getString();
    // A request can succeed while the forge itself does not: 1 raises the level, and another value
    // only brings a splash text.
    const bool upgraded = reply["data"]["upgrade"].getInt() == 1;
    Value& items = player().member("item");
    // The item may have left the data by the time of the reply, so the level is written only to a
    // record that still exists. An upgrade of a missing item shows no splash either.
    if (upgraded && items.contains(uid) && items[uid].isObject())
        items.member(uid).member("lv") = items[uid]["lv"].getInt() + 1;
    else if (!upgraded)
        if (auto* hud = dynamic_cast<NUIHud*>(parent()))
            hud->showSplashText(DatModuleUtil::getString("item_hint_047"));
    // Comes after the new level is written, or the slot and the list would still show the old one.
    revalidate();
    if (upgraded && !slotItem().empty())
        flashLevelUp(m_pMenu->position());
    DatModule::updateUserDataServer(player(), reply["base_data"]);
    // The HUD is refreshed after the merge so that it reads the new values.
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
}

void ItemForge::onAccelerate(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")), kPlaceOnMenu.z,
                    kPlaceOnMenu.tag);
        return;
    }
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
    onCountdown(0);
}

void ItemForge::onButtonItemSelected(engine::Node* sender)
{
    auto* item = dynamic_cast<YKDroppableMenuItemImage*>(sender);
    // A sender of another type gives an empty uid and so no wearer, which ends the same way as an
    // item nobody wears: no text.
    const std::string wearer = wearerOf(idOf(item ? item->getDraggable() : nullptr));
    auto* hud = dynamic_cast<NUIHud*>(parent());
    if (wearer.empty() || !hud)
        return;
    const Value& row = DatModuleUtil::tableRow(DatModule::sharedDatModule()->_samuriTable, player()["samuri"][wearer]["sid"].getString());
    const std::string& rare = row["Rare"].getString();
    const int rank = DatModuleUtil::intOf(row["Rare"]);
    // Rare "4" gives "R4", "7" gives "SS" and "9" gives "SR".
    std::string text = rank > 5 ? (rare == "9" ? "SR" : "SS") : "R" + rare;
    text += DatModuleUtil::localized(row, "Name");
    // A place in one of the nine corps spots wins over the duty, which is read only for a samurai
    // outside the corps.
    bool inCorps = false;
    for (int spot = 1; spot <= 9; ++spot)
        inCorps = inCorps || player()["corp"][std::to_string(spot)].getString() == wearer;
    const std::string& duty = player()["samuri"][wearer]["duty"].getString();
    if (inCorps)
        text += DatModuleUtil::getString("item_hint_145");
    else if (duty.empty())
        text += "(" + DatModuleUtil::getString("item_hint_148") + ")";
    else
        text += "(" + DatModuleUtil::getString(duty == "vassal" ? "item_hint_147" : "item_hint_146") + ")";
    hud->showSplashText(text);
}
