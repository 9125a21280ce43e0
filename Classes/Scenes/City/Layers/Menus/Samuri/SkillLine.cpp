/*
 * Writes one skill of a samurai's template into two labels and picks their colour by whether the
 * samurai's level has unlocked it.
 */
#include "Scenes/City/Layers/Menus/Samuri/SkillLine.h"

#include "Engine/Text/Label.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"

#include <string>

void fillSkillText(engine::Label& name, engine::Label& desc, const JsonBox::Value& templateRow, int line,
                   std::int64_t level)
{
    const std::string field = "Skill" + std::to_string(line);
    const JsonBox::Value& skill = samuri::skillRow(templateRow[field].getString());
    const int unlock = DatModuleUtil::intOf(templateRow[field + "UnlockLevel"]);
    const bool locked = level < unlock;
    std::string title = DatModuleUtil::localized(skill, "SkillName");
    if (locked)
        title += "（" + DatModuleUtil::getString("item_hint_134") + std::to_string(unlock) +
                 DatModuleUtil::getString("item_hint_135") + "）";
    name.setText(title);
    desc.setText(DatModuleUtil::localized(skill, "SkillDesc"));
    name.setColor(locked ? kInactiveSkill : kActiveSkill);
    desc.setColor(locked ? kInactiveSkill : kActiveSkill);
}
