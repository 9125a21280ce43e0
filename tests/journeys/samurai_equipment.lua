-- On the detail sheet's equipment tab a sword is dragged onto 丰臣秀吉's weapon slot, which raises his
-- attack, and dragged off again onto the place that takes equipment off.
launch{profile="veteran", at="city"}
wait_for("CityCore")
tap("onButtonSamuri")
wait_for("MSamuriList")
tap("onButtonOrderRare")
tap("onButtonDescending")
tap("丰臣秀吉")
tap("onButtonSamuriInfo")
wait_for("MSamuriInfo")
wait(0.3)
assert(not find("MSamuriList"), "the roster hides under the sheet")
assert(find("m_pLabelAtkAdd").text == "(520)")
tap("onButtonEquipments")
wait(0.3)
shot("samurai-equipment")

local slots = find("m_pHListEquip")
local weapon = {slots.x - slots.width / 2 + 54, slots.y - slots.height / 2 + 58}
local sword = find("村正妖刀")
drag({sword.x, sword.y + 52}, weapon, 0.8)
wait(1)
shot("samurai-equipped")
assert(state("samuri.1a0000000000000000000007.arm.1") == "2b0000000000000000000004", "the sword is worn")
-- Lv 3 of a sword of 70 that grows by 3.5 a level.
assert(state("samuri.1a0000000000000000000007.atk") == 597, "attack " .. state("samuri.1a0000000000000000000007.atk"))
assert(find("已装备"), "the list marks the sword as worn")
-- A tap on the slot shows what it holds.
tap(weapon)
assert(find("m_pLabelCurrEquipName").text == "村正妖刀")
assert(find("m_pLabelCurrEquipProp").text == "攻击 +77")
tap("onButtonInfo")
assert(find("m_pLabelAtkAdd").text == "(597)")
tap("onButtonEquipments")

drag(weapon, {find("m_pDroppableUnload").x, find("m_pDroppableUnload").y}, 0.8)
wait(1)
assert(state("samuri.1a0000000000000000000007.arm.1") == "", "the sword is taken off")
assert(state("samuri.1a0000000000000000000007.atk") == 520)
assert(not find("已装备"))

tap("onButtonCloseForm")
wait_for("MSamuriList")
-- The roster takes taps again.
tap("onButtonOrderLevel")
wait(0.2)
assert(find("m_pSpriteOrderLevel"), "the roster answered")
