-- On the detail sheet's equipment tab a sword is dragged onto the rarest samurai's weapon slot, which
-- raises his attack, and dragged off again onto the place that takes equipment off.
launch{profile="veteran", at="city"}
wait_for("CityCore")
tap("onButtonSamuri")
wait_for("MSamuriList")
tap("onButtonOrderRare")
tap("onButtonDescending")
wait(0.3)
tap("onButtonSamuriInfo")
wait_for("MSamuriInfo")
wait(0.3)
assert(not find("MSamuriList"), "the roster hides under the sheet")
local before = find("m_pLabelAtkAdd").text
tap("onButtonEquipments")
wait(0.3)
shot("samurai-equipment")

local slots = find("m_pHListEquip")
local weapon = {slots.x - slots.width / 2 + 54, slots.y - slots.height / 2 + 58}
-- The list holds every item that can be worn, horses too; the sword may lie further down.
local function find_sword()
    local sword = find("村正妖刀")
    for _ = 1, 8 do
        if sword and sword.y > slots.y - 280 then break end
        local items = find("m_pVListEquiments")
        drag({items.x, items.y - 60}, {items.x, items.y + 60}, 0.5)
        wait(0.8)
        sword = find("村正妖刀")
    end
    return sword
end
local sword = find_sword()
drag({sword.x, sword.y + 52}, weapon, 0.8)
wait(1)
shot("samurai-equipped")
local equip = requests()[#requests()]
local uid, subtype, sword_id = equip:match('"samurai.samurai_equip","(%w+)","(%w+)","(%w+)"')
assert(uid and subtype == "1", equip)
assert(state("samuri." .. uid .. ".arm.1") == sword_id, "the sword is worn")
local attack = state("samuri." .. uid .. ".atk")
-- A tap on the slot shows what it holds.
tap(weapon)
assert(find("m_pLabelCurrEquipName").text == "村正妖刀")
assert(find("m_pLabelCurrEquipProp").text:find("^攻击 %+%d+$"))
tap("onButtonInfo")
assert(find("m_pLabelAtkAdd").text == "(" .. attack .. ")")
assert(before ~= find("m_pLabelAtkAdd").text, "the attack rose")
tap("onButtonEquipments")

drag(weapon, {find("m_pDroppableUnload").x, find("m_pDroppableUnload").y}, 0.8)
wait(1)
assert(state("samuri." .. uid .. ".arm.1") == "", "the sword is taken off")
local level = state("item." .. sword_id .. ".lv")
-- A sword of 70 that grows by 3.5 a level.
assert(state("samuri." .. uid .. ".atk") == attack - math.floor(70 + 3.5 * (level - 1)))

tap("onButtonCloseForm")
wait_for("MSamuriList")
-- The roster takes taps again.
tap("onButtonOrderLevel")
wait(0.2)
assert(find("m_pSpriteOrderLevel"), "the roster answered")

-- The tab's forge button takes the item shown to the blacksmith's forge, already in its place.
tap("onButtonSamuriInfo")
wait_for("MSamuriInfo")
wait(0.3)
tap("onButtonEquipments")
wait(0.3)
sword = find_sword()
tap({sword.x, sword.y + 52})
wait(0.2)
assert(find("m_pLabelCurrEquipName").text == "村正妖刀")
tap("onButtonProduce")
wait_for("MProduce")
wait(0.5)
assert(not find("MSamuriInfo") and not find("MSamuriList"), "the forge takes the place of the sheet and the roster")
assert(find("m_pLabelItemLevelCurr").text == level .. ">", "the forge holds the sword")
shot("samurai-equipment-forge")
