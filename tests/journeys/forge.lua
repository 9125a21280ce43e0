-- The blacksmith forges an item until its cooldown locks the coin forge; the coin button then asks to
-- clear the cooldown for gold, and forging goes on.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
wait(1)

-- A fresh blade comes to town with the levy.
server.advance(1900)
-- Its id comes before every other item, so it stands first in the forge's list.
server.arrange("barrack.collect", "item.100b00000000000000000001", '{"iid": "160001", "num": 1, "lv": 1}')
collect_levy()

-- The blacksmith stands at the foot of the town.
drag({568, 150}, {568, 450}, 0.5)
wait(1)
local smithy = find("铁匠铺 Lv.20")
assert(smithy, "the blacksmith is in view")
tap({smithy.x, smithy.y + 70})
wait_for("CMBlacksmith")
wait(0.5)
shot("blacksmith")
tap("onButtonProduce")
wait_for("MProduce")
wait(0.5)
local list = find("m_pItemList")
drag({list.x - list.width / 2 + 70, list.y + list.height / 2 - 50}, "m_pDroppable", 0.6)
wait(0.5)
assert(find("m_pLabelProduceCost").text == "115", "the first forge costs " .. find("m_pLabelProduceCost").text)
assert(find("m_pLabelSuccessRate").text == "91%")
assert(find("m_pLabelItemLevelCurr").text == "1>" and find("m_pLabelBasePropCurr").text == "20>")
shot("forge")

-- Three forges gather half an hour of cooldown.
for _ = 1, 3 do
    assert(find("m_pLabelUpgrade").text == "锻造")
    tap("onButtonProduce")
    wait(1)
end
assert(state("city.blacksmith.cumulative_time") == 1800)
assert(find("m_pLabelUpgrade").text == "清除冷却", "the coin forge is locked")
assert(find("m_pLabelProduceCooldown"), "the cooldown shows")
shot("forge-locked")

local gold = state("user.gold")
tap("onButtonProduce")
wait_for("alert_view.ccbi")
shot("forge-clear")
tap("确定")
wait(1)
assert(state("user.gold") == gold - 30, "just under half an hour costs 30 gold: " .. tostring(gold - state("user.gold")))
assert(find("m_pLabelUpgrade").text == "锻造")
local level = state("item.100b00000000000000000001.lv")
tap("onButtonProduce")
wait(1)
assert(state("city.blacksmith.cumulative_time") == 600, "forging goes on")
assert(state("item.100b00000000000000000001.lv") >= level)
