/*
 * Prices the clearing of a cooldown and asks the player to confirm it. The price is worked out
 * once, when the question opens, and does not fall while it stays open.
 */
#include "Overlays/Components/CooldownClear.h"

#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/NUIAlertView.h"

std::int64_t cooldownClearPrice(std::int64_t seconds)
{
    // The division drops the remainder: 299 seconds cost 5, 300 cost 10 and 750 cost 15.
    return seconds / 300 * 5 + 5;
}

std::string cooldownClearQuestion(std::int64_t seconds)
{
    return "##C(0,0,0)##" + DatModuleUtil::getString("item_hint_035") + std::to_string(cooldownClearPrice(seconds)) +
           "##I(ui__city__icon_gold.png)##" + DatModuleUtil::getString("item_hint_046");
}

void askToClearCooldown(engine::Node* menu, std::int64_t seconds, std::function<void()> onConfirm)
{
    if (!menu)
        return;
    NUIAlertView* question = NUIAlertView::create(menu, cooldownClearQuestion(seconds));
    if (!question)
        return;
    question->setTarget([confirm = std::move(onConfirm)](NUIAlertView*) {
        if (confirm)
            confirm();
    });
    menu->addChild(question);
}
