/*
 * Runs the evolution menu, where two items, or an item and a material, are dragged into two slots
 * and sent to the server as a pair. filterAccept() checks each drop and schedules revalidate(),
 * which shows the stats, price and chance of the step and then rebuilds the list to suit the
 * slots. The item kind, settled in onEnter(), decides which items are listed, which arm slots
 * count as worn and which labels show. A reply merges the server's data first and redraws
 * afterwards, with both slots emptied when the evolution came off.
 */
#include "Scenes/City/Layers/Menus/Blacksmith/MProduceEvolution.h"

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/BitmapLabel.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/LazyCells.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Scenes/City/Layers/Menus/Blacksmith/ItemEvolutionRules.h"
#include "Scenes/City/Layers/Menus/Horse/MHorseList.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKVList.h"

using JsonBox::Value;

DECLARE_MENU(MProduceEvolution);

namespace {

constexpr const char* kRowFile = "menu_produce_item.ccbi";
constexpr int kCells = 3;
/// The horse list that opens the evolution stands on the HUD under this tag.
constexpr int kTagListBeneath = 1000;
constexpr float kPreviewDelay = 0.5f;

DatModule& store()
{
    return *DatModule::sharedDatModule();
}

} // namespace

bool MProduceEvolution::isMaterial(const std::string& uid)
{
    // Both values have to match, as type "8" alone does not make an item a material here.
    const Value& row = templateOf(uid);
    return row["type"].getString() == "8" && row["equip"]["subtype"].getString() == "15";
}

int MProduceEvolution::evolutionLevel(const std::string& uid)
{
    return player()["item"][uid]["evolution"]["lv"].getInt();
}

void MProduceEvolution::bind(engine::Binder& file)
{
    ItemWorkbench::bind(file);
    BIND_MEMBER(file, m_pLabelEvolutionGold);
    BIND_MEMBER(file, m_pLabelArmTitle);
    BIND_MEMBER(file, m_pLabelHorseTitle);
    BIND_MEMBER(file, m_pLabelBasePropName1);
    BIND_MEMBER(file, m_pLabelBasePropCurr1);
    BIND_MEMBER(file, m_pLabelBasePropNext1);
    BIND_MEMBER(file, m_pMenu1);
    BIND_MEMBER(file, m_pDroppable1);
    BIND_MEMBER(file, m_pMenu2);
    BIND_MEMBER(file, m_pDroppable2);
    file.button("onButtonEvolution", [this](engine::Node*) { onButtonEvolution(); });
    file.button("onButtonEvolutionGold", [this](engine::Node*) { onButtonEvolutionGold(); });
}

void MProduceEvolution::onLoaded()
{
    ItemWorkbench::onLoaded();
    // Both slots share one filter, which tells them apart by its target.
    for (YKDroppableMenuItemImage* slot : {m_pDroppable1.get(), m_pDroppable2.get()})
        slot->setFilter([this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
            return filterAccept(source, node, target);
        });
}

void MProduceEvolution::onEnter()
{
    engine::Layer::onEnter();
    // Opened over the horse list, which leaves only once this has entered, it works on horses.
    if (engine::Node* beneath = parent() ? parent()->childByTag(kTagListBeneath) : nullptr;
        dynamic_cast<MHorseList*>(beneath)) {
        _itemKind = 1;
        m_pLabelBasePropName1->setText(DatModuleUtil::getString("str_lb_build_soldier"));
        m_pLabelBasePropName->setText(DatModuleUtil::getString("str_lb_build_speed"));
    }
    // Horses show two stats and so need the second set of labels; equipment shows one and hides
    // that set.
    const bool horses = _itemKind == 1;
    m_pLabelArmTitle->setVisible(!horses);
    for (engine::Node* node : {static_cast<engine::Node*>(m_pLabelHorseTitle.get()), static_cast<engine::Node*>(m_pLabelBasePropName1.get()),
                               static_cast<engine::Node*>(m_pLabelBasePropCurr1.get()), static_cast<engine::Node*>(m_pLabelBasePropNext1.get())})
        node->setVisible(horses);
    // The list picks its items by the kind, so it is built only once the kind is settled.
    revalidateItemList();
}

std::string MProduceEvolution::slotItem(const YKDroppableMenuItemImage& slot) const
{
    return idOf(slot.getDraggable());
}

std::set<std::string> MProduceEvolution::equippedSet() const
{
    std::set<std::string> equipped;
    // Horses are worn in arm slot 5 alone, equipment in slots 1 to 4.
    const int first = _itemKind == 1 ? 5 : 1, last = _itemKind == 1 ? 5 : 4;
    // The key here is the samurai's, while the strings gathered are the uids of the items worn.
    // Gathering them once spares each cell a scan of all samurai.
    for (const auto& [uid, record] : player()["samuri"].getObject())
        for (int slot = first; slot <= last; ++slot)
            if (const std::string& item = record["arm"][std::to_string(slot)].getString(); !item.empty())
                equipped.insert(item);
    return equipped;
}

void MProduceEvolution::revalidateItemList()
{
    engine::SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    const char* kind = _itemKind == 1 ? "20" : "1";
    const std::string first = slotItem(*m_pDroppable1), second = slotItem(*m_pDroppable2);
    // The template ids of the items in the slots, or empty for an empty slot.
    const std::string s1 = first.empty() ? "" : player()["item"][first]["iid"].getString();
    const std::string s2 = second.empty() ? "" : player()["item"][second]["iid"].getString();
    std::vector<std::string> ids;
    for (const auto& [uid, record] : player()["item"].getObject()) {
        if (record.isNull())
            continue;
        const Value& row = templateOf(uid);
        if (row["type"].getString() != kind)
            continue;
        const std::string& id = row["id"].getString();
        // Once a slot is filled, only items of the same template stay in the list. The slotted
        // item matches itself and so stays listed too.
        if ((!s1.empty() && id != s1) || (!s2.empty() && id != s2))
            continue;
        ids.push_back(uid);
    }
    // Materials are offered only when the first slot is filled, and they follow the other items in
    // the list.
    if (!first.empty())
        for (const auto& [uid, record] : player()["item"].getObject())
            if (!record.isNull() && isMaterial(uid))
                ids.push_back(uid);
    const std::set<std::string> equipped = equippedSet();
    // The set of worn items is captured by copy, because a cell may be filled after this method
    // has returned and its locals are gone.
    lazy_cells::fill(*m_pItemList, kRowFile, kCells, std::move(ids), [this, equipped](engine::Node* cell, const std::string& uid) {
        // A material gets no level and no worn mark.
        YKDroppableMenuItemImage* item = fillCell(cell, uid, !isMaterial(uid), equipped.contains(uid));
        if (!item)
            return;
        item->setFilter([this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
            return filterReject(source, node, target);
        });
    });
}

void MProduceEvolution::refuse(const std::string& stringId)
{
    showAlertOn(this, DatModuleUtil::getString(stringId), kPlaceOnMenu);
}

bool MProduceEvolution::filterAccept(YKDroppable* source, engine::Node* node, YKDroppable* target)
{
    // An icon that stands for no owned item is turned away without an alert.
    const std::string uid = idOf(node);
    if (uid.empty())
        return false;
    const bool material = isMaterial(uid);
    // Materials skip the checks of rarity, level and evolution level. Another item passes at
    // rarity 3, level 20 and evolution level 2, but is refused at rarity 2, at level 19 or at
    // evolution level 3.
    if (!material) {
        const Value& record = player()["item"][uid];
        const std::string refusal = item_evolution::refusalOf(DatModuleUtil::intOf(templateOf(uid)["equip"]["rare"]),
                                                         record["lv"].getInt(), evolutionLevel(uid));
        if (!refusal.empty()) {
            refuse(refusal);
            return false;
        }
    }
    // A target other than the first slot counts as the second.
    YKDroppableMenuItemImage* into = target == m_pDroppable1.get() ? m_pDroppable1.get() : m_pDroppable2.get();
    YKDroppableMenuItemImage* other = into == m_pDroppable1.get() ? m_pDroppable2.get() : m_pDroppable1.get();
    if (const std::string paired = slotItem(*other); !paired.empty()) {
        // An item cannot be its own partner; this can come up because the list goes on showing an
        // item that is in a slot.
        if (paired == uid)
            return false;
        // A material into the second slot pairs with any evolution level.
        if (!(into == m_pDroppable2.get() && material) && evolutionLevel(uid) != evolutionLevel(paired)) {
            // Horses and equipment have their own texts for unequal evolution levels.
            refuse(_itemKind == 1 ? "sys_error7119" : "sys_error7019");
            return false;
        }
    }
    // Scheduled before the slot has changed: on a move the drop takes the icon only after this
    // filter returns true, so a direct call to revalidate() would read the old slots.
    scheduleOnce("preview", kPreviewDelay, [this] { revalidate(); });
    // From the other slot the item moves: the drop takes the icon itself and leaves the other slot empty.
    if (source == other)
        return true;
    // From the list the slot gets a fresh icon, and the false below sends the dragged one back to
    // its cell.
    if (engine::Node* icon = iconOf(uid)) {
        icon->setPosition({into->contentSize().width / 2, into->contentSize().height / 2});
        into->setDraggable(icon);
    }
    return false;
}

bool MProduceEvolution::filterReject(YKDroppable*, engine::Node*, YKDroppable*)
{
    return false;
}

void MProduceEvolution::revalidate()
{
    // The first slot decides what is shown, and the second stands in only while the first is
    // empty. With both empty the list alone is rebuilt and the labels keep their last texts.
    std::string shown = slotItem(*m_pDroppable1);
    if (shown.empty())
        shown = slotItem(*m_pDroppable2);
    if (shown.empty())
        return revalidateItemList();
    const Value& record = player()["item"][shown];
    const Value& row = templateOf(shown);
    const Value& equip = row["equip"];
    const int batk = DatModuleUtil::intOf(equip["batk"]), bdef = DatModuleUtil::intOf(equip["bdef"]);
    const int bhp = DatModuleUtil::intOf(equip["bhp"]), bspd = DatModuleUtil::intOf(equip["bspd"]);
    const Value& evolved = record["evolution"];
    // An item that has never evolved may have no "evolution" record; it counts as level 0 with no
    // bonus gathered.
    const int level = evolved.isNull() ? 0 : evolved["lv"].getInt();
    const int base = evolved.isNull() ? 0 : evolved["base"].getInt();
    // Rarity "3" at level 0 looks up row "3001", whose "base_add1" is what this step adds.
    const Value& step = DatModuleUtil::tableRow(store()._evolutionTable, item_evolution::rowId(equip["rare"].getString(), level));
    const int add = DatModuleUtil::intOf(step["base_add1"]);
    // The bonus so far is part of both figures: a stat of 100 with base 20 and add 15 shows "120>"
    // and "135".
    const auto show = [base, add](engine::Label& now, engine::Label& next, int stat) {
        now.setText(std::to_string(base + stat) + ">");
        next.setText(std::to_string(base + stat + add));
    };
    // An item with both bspd and bhp shows the two of them, one on each set of labels. Another
    // item shows only its first stat that is not 0, in the order batk, bdef, bhp.
    if (bspd != 0 && bhp != 0) {
        m_pLabelBasePropName1->setText(DatModuleUtil::getString("str_lb_build_soldier"));
        show(*m_pLabelBasePropCurr1, *m_pLabelBasePropNext1, bhp);
        m_pLabelBasePropName->setText(DatModuleUtil::getString("str_lb_build_speed"));
        show(*m_pLabelBasePropCurr, *m_pLabelBasePropNext, bspd);
    } else {
        const struct {
            int stat;
            const char* name;
        } stats[] = {{batk, "item_hint_034"}, {bdef, "item_hint_033"}, {bhp, "item_hint_032"}};
        for (const auto& stat : stats)
            if (stat.stat != 0) {
                m_pLabelBasePropName->setText(DatModuleUtil::getString(stat.name));
                show(*m_pLabelBasePropCurr, *m_pLabelBasePropNext, stat.stat);
                break;
            }
    }
    // At level 0 this shows 100000 coin, 60 gold and 80%.
    const item_evolution::Step price = item_evolution::stepFrom(level);
    m_pLabelProduceCost->setText(std::to_string(price.coin));
    m_pLabelEvolutionGold->setText(std::to_string(price.gold));
    m_pLabelSuccessRate->setText(std::to_string(price.chance) + "%");
    // The list depends on what the slots hold, so each redraw of the slots ends with it.
    revalidateItemList();
}

void MProduceEvolution::onButtonEvolution()
{
    playClick();
    evolve("coin");
}

void MProduceEvolution::onButtonEvolutionGold()
{
    playClick();
    evolve("gold");
}

void MProduceEvolution::evolve(const char* payment)
{
    const std::string first = slotItem(*m_pDroppable1), second = slotItem(*m_pDroppable2);
    // Both slots have to be filled; otherwise the tap sends nothing.
    if (first.empty() || second.empty())
        return;
    AskOptions options;
    // Failures go to onEvolutionForge(), which shows the alert itself, and so does the server's
    // patch, which it merges.
    options.alertOnFailure = false;
    options.handleFailure = true;
    options.handlerTakesPatch = true;
    // The keys "0" and "1" keep the order of the slots, so the server can tell the first item from
    // the second.
    ask(this, &MProduceEvolution::onEvolutionForge, "backpack.evolution",
        {Value(JsonBox::Object{{"0", Value(first)}, {"1", Value(second)}}), Value(payment)}, options);
}

void MProduceEvolution::onEvolutionForge(const Reply& reply)
{
    if (!reply.succeeded()) {
        // The error number picks the text: error 7019 looks up "sys_error7019".
        showAlertOn(this, errorTextOr("sys_error" + std::to_string(reply["error"].getInt()), reply.response),
                    kPlaceOnMenu);
        return;
    }
    // A request that succeeds may still bring no evolution; only a value of 1 counts as one.
    const bool upgraded = reply["data"]["upgrade"].getInt() == 1;
    auto* hud = dynamic_cast<NUIHud*>(parent());
    if (upgraded) {
        // With both slots empty, the revalidate() below takes its short path and only rebuilds the
        // list. Without an upgrade the items stay in place for another try.
        m_pDroppable1->setDraggable(nullptr);
        m_pDroppable2->setDraggable(nullptr);
    } else if (hud) {
        hud->showSplashText(DatModuleUtil::getString("item_hint_047"));
    }
    // Merged before the HUD and this menu are redrawn, as both read the player data.
    DatModule::updateUserDataServer(player(), reply["base_data"]);
    if (hud)
        hud->revalidate();
    revalidate();
    if (upgraded)
        flashLevelUp(m_pSpriteEffect->position());
}
