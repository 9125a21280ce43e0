#include "Scenes/City/Layers/Menus/Blacksmith/MProduce.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Actions/TimedAction.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/CooldownClear.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/NUIHud.h"
#include "Scenes/City/Layers/Menus/Blacksmith/ForgeRules.h"
#include "Scenes/City/Layers/Menus/Building/BuildingRules.h"
#include "Scenes/City/Layers/Menus/Building/FeatureHelp.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKVList.h"

using JsonBox::Value;

DECLARE_MENU(MProduce);

namespace {

constexpr const char* kRowFile = "menu_produce_item.ccbi";
constexpr int kCells = 3;
constexpr int kTagName = 1;
constexpr int kTagLevel = 2;
constexpr int kTagMenu = 3;
constexpr int kTagEquipped = 5;
constexpr int kTagItem = 6;
constexpr Place kPlaceEffects{100, 100};
constexpr const char* kEquipment = "1";

DatModule& store()
{
    return *DatModule::sharedDatModule();
}

Value& player()
{
    return store()._userDataServer;
}

const Value& blacksmith()
{
    return player()["city"]["blacksmith"];
}

const Value& templateOf(const std::string& uid)
{
    return DatModuleUtil::tableRow(store()._itemTable, player()["item"][uid]["iid"].getString());
}

std::string idOf(const engine::Node* icon)
{
    const auto* id = icon ? dynamic_cast<const ItemId*>(icon->userObject()) : nullptr;
    return id ? id->text : std::string();
}

YKDroppableMenuItemImage* cellItem(engine::Node* cell)
{
    engine::Node* menu = cell ? cell->childByTag(kTagMenu) : nullptr;
    return menu ? menu->childByTag<YKDroppableMenuItemImage>(kTagItem) : nullptr;
}

/// Who wears the item in one of the four equipment slots; empty when nobody does.
std::string wearerOf(const std::string& uid)
{
    for (const auto& [key, record] : player()["samuri"].getObject())
        for (int slot = 1; slot <= 4; ++slot)
            if (!uid.empty() && record["arm"][std::to_string(slot)].getString() == uid)
                return key;
    return {};
}

} // namespace

void MProduce::bind(engine::Binder& file)
{
    file.member("m_pLabelBasePropName", m_pLabelBasePropName);
    file.member("m_pLabelItemLevelCurr", m_pLabelItemLevelCurr);
    file.member("m_pLabelItemLevelNext", m_pLabelItemLevelNext);
    file.member("m_pLabelBasePropCurr", m_pLabelBasePropCurr);
    file.member("m_pLabelBasePropNext", m_pLabelBasePropNext);
    file.member("m_pLabelSuccessRate", m_pLabelSuccessRate);
    file.member("m_pLabelProduceCost", m_pLabelProduceCost);
    file.member("m_pLabelProduceCooldown", m_pLabelProduceCooldown);
    file.member("m_pLabelUpgrade", m_pLabelUpgrade);
    file.member("m_pMenu", m_pMenu);
    file.member("m_pItemList", m_pItemList);
    file.member("m_pLayerEffect", m_pLayerEffect);
    file.member("m_pSpriteEffect", m_pSpriteEffect);
    file.member("m_pDroppable", m_pDroppable);
    file.button("onButtonCloseForm", [this](engine::Node*) { closeMenu(this); });
    file.button("onButtonProduce", &MProduce::onButtonProduce);
    file.button("onButtonProduceGold", &MProduce::onButtonProduceGold);
}

void MProduce::onLoaded()
{
    m_pItemList->isDragOutsideEnabled = false;
    m_pItemList->setKnobImage(nullptr);
    m_pItemList->setClipping(true);
    m_pDroppable->setFilter([this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
        return filterAccept(source, node, target);
    });
    _effects = NUIEffectsView::create(this);
    m_pLayerEffect->addChild(_effects, kPlaceEffects.z, kPlaceEffects.tag);
    schedule("cooldown", 1.0f, [this](float dt) { onCountdown(dt); });
}

void MProduce::onEnter()
{
    engine::Layer::onEnter();
    buildList();
    if (player()["tutorial"]["blacksmith"].getInt() == 0)
        openFeatureHelp(parent(), "blacksmith");
    onCountdown(0);
}

void MProduce::buildList()
{
    engine::SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    engine::Node* row = nullptr;
    int n = 0;
    for (const auto& [uid, record] : player()["item"].getObject()) {
        if (record.isNull() || templateOf(uid)["type"].getString() != kEquipment)
            continue;
        if (n % kCells == 0) {
            row = readMenuFile(kRowFile, this);
            if (!row)
                return;
            m_pItemList->appendChild(row);
        }
        engine::Node* cell = row->childByTag(n % kCells);
        ++n;
        YKDroppableMenuItemImage* item = cellItem(cell);
        if (!item)
            continue;
        if (auto* name = cell->childByTag<engine::Label>(kTagName))
            name->setText(DatModuleUtil::localized(templateOf(uid), "name"));
        engine::Node* icon = DatModuleUtil::getNodeByItemUUID(player()["item"], uid);
        if (icon) {
            icon->setPosition({icon->contentSize().width / 2, icon->contentSize().height / 2});
            item->setDraggable(icon);
        }
        item->setFilter([](YKDroppable*, engine::Node*, YKDroppable*) { return false; });
        item->setHandler("onButtonItemSelected", [this](engine::Node* sender) { onButtonItemSelected(sender); });
        item->setVisible(true);
        if (auto* level = cell->childByTag<engine::Label>(kTagLevel))
            level->setText("Lv." + std::to_string(record["lv"].getInt()));
        if (engine::Node* equipped = cell->childByTag(kTagEquipped))
            equipped->setVisible(!wearerOf(uid).empty());
    }
}

void MProduce::placeInSlot(const std::string& uid)
{
    engine::Node* icon = DatModuleUtil::getNodeByItemUUID(player()["item"], uid);
    if (!icon)
        return;
    icon->setPosition({m_pDroppable->contentSize().width / 2, m_pDroppable->contentSize().height / 2});
    m_pDroppable->setDraggable(icon);
    scheduleOnce("revalidate", 0, [this] { revalidate(); });
}

void MProduce::setCurrentProduceItem(const std::string& uid)
{
    placeInSlot(uid);
}

bool MProduce::filterAccept(YKDroppable*, engine::Node* node, YKDroppable*)
{
    placeInSlot(idOf(node));
    return false;
}

std::string MProduce::slotItem() const
{
    return idOf(m_pDroppable->getDraggable());
}

void MProduce::revalidate()
{
    for (const engine::RefPtr<engine::Node>& row : m_pItemList->getContentPane()->children())
        for (int tag = 0; tag < kCells; ++tag) {
            engine::Node* cell = row->childByTag(tag);
            YKDroppableMenuItemImage* item = cellItem(cell);
            if (!item || !item->getDraggable())
                continue;
            if (auto* level = cell->childByTag<engine::Label>(kTagLevel))
                level->setText("Lv." + std::to_string(player()["item"][idOf(item->getDraggable())]["lv"].getInt()));
        }
    const std::string uid = slotItem();
    if (uid.empty())
        return;
    const Value& record = player()["item"][uid];
    const Value& equip = templateOf(uid)["equip"];
    const int level = record["lv"].getInt();
    const int evolution = record["evolution"]["base"].getInt();
    struct Stat {
        const char* field;
        const char* name;
    };
    for (const Stat stat : {Stat{"batk", "item_hint_034"}, Stat{"bdef", "item_hint_033"}, Stat{"bhp", "item_hint_032"}}) {
        const int base = DatModuleUtil::intOf(equip[stat.field]);
        if (base == 0)
            continue;
        const float growth = DatModuleUtil::floatOf(equip["Ub1"]);
        m_pLabelBasePropName->setText(DatModuleUtil::getString(stat.name));
        m_pLabelBasePropCurr->setText(std::to_string(forge::statAt(base, growth, level, evolution)) + ">");
        m_pLabelBasePropNext->setText(std::to_string(forge::statAt(base, growth, level + 1, evolution)));
        break;
    }
    m_pLabelItemLevelCurr->setText(std::to_string(level) + ">");
    m_pLabelItemLevelNext->setText(std::to_string(level + 1));
    m_pLabelProduceCost->setText(std::to_string(
        forge::price(DatModuleUtil::intOf(equip["bcost"]), DatModuleUtil::floatOf(equip["updatecost"]), level)));
    m_pLabelSuccessRate->setText(std::to_string(forge::successRate(DatModuleUtil::intOf(equip["rare"]))) + "%");
    const std::int64_t remaining = buildings::forgeRemaining(blacksmith());
    if (remaining > 0)
        m_pLabelProduceCooldown->setText(DatModuleUtil::getTimeString(double(remaining)));
}

void MProduce::onCountdown(float)
{
    const std::int64_t remaining = buildings::forgeRemaining(blacksmith());
    m_pLabelProduceCooldown->setVisible(remaining > 0);
    if (remaining > 0)
        m_pLabelProduceCooldown->setText(DatModuleUtil::getTimeString(double(remaining)));
    m_pLabelUpgrade->setText(
        DatModuleUtil::getString(buildings::forgeLocked(blacksmith()) ? "item_hint_048" : "item_hint_049"));
}

AskOptions MProduce::waitingOptions() const
{
    AskOptions options;
    options.overlayZ = 1;
    options.alertOnFailure = false;
    options.handleFailure = true;
    options.handlerTakesPatch = true;
    return options;
}

void MProduce::onButtonProduce()
{
    if (buildings::forgeLocked(blacksmith())) {
        askToClearCooldown(this, buildings::forgeRemaining(blacksmith()), [this] { onButtonAccelerate(); });
        return;
    }
    playClick();
    forge("1");
}

void MProduce::onButtonProduceGold()
{
    playClick();
    forge("2");
}

void MProduce::forge(const char* payment)
{
    const std::string uid = slotItem();
    if (uid.empty())
        return;
    ask(this, &MProduce::onBlacksmithForge, "blacksmith.forge", {Value(uid), Value(payment)}, waitingOptions());
}

void MProduce::onButtonAccelerate()
{
    AskOptions options = waitingOptions();
    options.handlerTakesPatch = false;
    ask(this, &MProduce::onAccelerate, "blacksmith.clear_forge_time", {}, options);
}

void MProduce::onBlacksmithForge(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceOnMenu.z, kPlaceOnMenu.tag);
        return;
    }
    // The item forged is the one the request named, whatever the slot holds by now.
    const std::string uid = reply.request[1].getString();
    const bool upgraded = reply["data"]["upgrade"].getInt() == 1;
    Value& items = player().member("item");
    if (upgraded && items.contains(uid) && items[uid].isObject())
        items.member(uid).member("lv") = items[uid]["lv"].getInt() + 1;
    else if (!upgraded)
        if (auto* hud = dynamic_cast<NUIHud*>(parent()))
            hud->showSplashText(DatModuleUtil::getString("item_hint_047"));
    revalidate();
    if (upgraded && !slotItem().empty()) {
        _effects->playSwfAnim("fx_lvup_eqi", m_pMenu->position(), 0, "run", false, 1.0f, false, 0);
        m_pSpriteEffect->stopAllActions();
        m_pSpriteEffect->runAction(engine::Sequence::create(
            {engine::Delay::create(0.5f), engine::FadeIn::create(0.25f), engine::FadeOut::create(0.25f)}));
    }
    DatModule::updateUserDataServer(player(), reply["base_data"]);
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
}

void MProduce::onAccelerate(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceOnMenu.z, kPlaceOnMenu.tag);
        return;
    }
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
    onCountdown(0);
}

void MProduce::onButtonItemSelected(engine::Node* sender)
{
    auto* item = dynamic_cast<YKDroppableMenuItemImage*>(sender);
    const std::string wearer = wearerOf(idOf(item ? item->getDraggable() : nullptr));
    auto* hud = dynamic_cast<NUIHud*>(parent());
    if (wearer.empty() || !hud)
        return;
    const Value& row = DatModuleUtil::tableRow(store()._samuriTable, player()["samuri"][wearer]["sid"].getString());
    const std::string& rare = row["Rare"].getString();
    const int rank = DatModuleUtil::intOf(row["Rare"]);
    std::string text = rank > 5 ? (rare == "9" ? "SR" : "SS") : "R" + rare;
    text += DatModuleUtil::localized(row, "Name");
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
