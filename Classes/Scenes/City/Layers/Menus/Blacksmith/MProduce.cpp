/*
 * Fills in the equipment forge: the stat it shows, its button caption and the help on entering.
 * Dragging, requests and replies run in ItemForge, which calls showStats() when it redraws the
 * slot's item and caption() on each countdown.
 */
#include "Scenes/City/Layers/Menus/Blacksmith/MProduce.h"

#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Scenes/City/Layers/Menus/Blacksmith/ForgeRules.h"
#include "Scenes/City/Layers/Menus/Building/FeatureHelp.h"

using JsonBox::Value;

DECLARE_MENU(MProduce);

void MProduce::onEnter()
{
    ItemForge::onEnter();
    // The help opens on each entry for as long as this tutorial value reads 0.
    if (DatModule::sharedDatModule()->_userDataServer["tutorial"]["blacksmith"].getInt() == 0)
        openFeatureHelp(parent(), "blacksmith");
}

void MProduce::showStats(const Value& record, const Value& equip)
{
    const int level = record["lv"].getInt();
    const int evolution = record["evolution"]["base"].getInt();
    struct Stat {
        const char* field;
        const char* name;
    };
    // The first stat with a base other than 0 is shown and ends the loop: batk 0 and bdef 30 show
    // bdef, whatever bhp is.
    for (const Stat stat : {Stat{"batk", "item_hint_034"}, Stat{"bdef", "item_hint_033"}, Stat{"bhp", "item_hint_032"}}) {
        const int base = DatModuleUtil::intOf(equip[stat.field]);
        if (base == 0)
            continue;
        const float growth = DatModuleUtil::floatOf(equip["Ub1"]);
        m_pLabelBasePropName->setText(DatModuleUtil::getString(stat.name));
        m_pLabelBasePropCurr->setText(std::to_string(forge::statAt(base, growth, level, evolution)) + ">");
        m_pLabelBasePropNext->setText(std::to_string(forge::statAt(base, growth, level + 1, evolution)));
        return;
    }
}

std::string MProduce::caption(bool locked) const
{
    return DatModuleUtil::getString(locked ? "item_hint_048" : "item_hint_049");
}
