/*
 * Adds the horse's own parts to the common item forge: a second stat for speed, the button caption
 * and the logging of replies.
 */
#include "Scenes/City/Layers/Menus/Horse/MHorseProduce.h"

#include "Engine/Base/Log.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModuleUtil.h"
#include "Scenes/City/Layers/Menus/Blacksmith/ForgeRules.h"

using JsonBox::Value;

DECLARE_MENU(MHorseProduce);

void MHorseProduce::bind(engine::Binder& file)
{
    ItemForge::bind(file);
    BIND_MEMBER(file, m_pLabelBaseSpdCurr);
    BIND_MEMBER(file, m_pLabelBaseSpdNext);
}

// Shows both stats now and one level up, with the same evolution on both sides: at level 4 the
// left label holds the value for 4 followed by ">", the right one the value for 5.
void MHorseProduce::showStats(const Value& record, const Value& equip)
{
    const int level = record["lv"].getInt();
    const int evolution = record["evolution"]["base"].getInt();
    const struct {
        const char* base;
        const char* growth;
        engine::Label* now;
        engine::Label* next;
    } rows[] = {{"bhp", "Ub1", m_pLabelBasePropCurr.get(), m_pLabelBasePropNext.get()},
                {"bspd", "Ub2", m_pLabelBaseSpdCurr.get(), m_pLabelBaseSpdNext.get()}};
    for (const auto& row : rows) {
        const int base = DatModuleUtil::intOf(equip[row.base]);
        // A stat whose base is 0 is skipped, and its labels keep their text.
        if (base == 0)
            continue;
        const float growth = DatModuleUtil::floatOf(equip[row.growth]);
        row.now->setText(std::to_string(forge::statAt(base, growth, level, evolution)) + ">");
        row.next->setText(std::to_string(forge::statAt(base, growth, level + 1, evolution)));
    }
}

std::string MHorseProduce::caption(bool locked) const
{
    // "加速" (speed up) while the cooldown locks the feed, otherwise "喂养" (feed).
    return locked ? "加速" : "喂养";
}

void MHorseProduce::noteForge(const Reply& reply, const std::string& alert)
{
    engine::logInfo("MHorseProduce: {} -> {}", reply.request.toJson(), reply.response.toJson());
    if (!alert.empty())
        engine::logInfo("MHorseProduce: {}", alert);
}
