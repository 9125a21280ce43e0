-- An experience card from the bag goes to the chooser, which feeds it to a samurai: the level rises as
-- the card menu foretold, and closing it brings the chooser back, still for experience cards.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
tap("onButtonBag")
wait_for("CMBag")
wait(0.5)
tap("onButtonDisplayItem")
wait(0.5)
-- The cards take the touches that land on them, so the list is dragged by the gap between two columns.
local grid = find("m_pItemList")
for _ = 1, 40 do
    if find("经验卡·小") then break end
    drag({grid.x - 4, grid.y - grid.height / 2 + 12}, {grid.x - 4, grid.y + grid.height / 2 - 12}, 0.25)
    wait(0.4)
end
tap("经验卡·小")
tap("onButtonUse")
wait_for("MVassalList")
wait(0.3)
assert(find("onButtonSamuriExCard") and not find("onButtonSetVassal"), "the chooser picks for a card")
tap("onButtonOrderLevel")
tap("onButtonAscending")
wait(0.3)
shot("expcard-chooser")
tap("浪人剑客")
tap("onButtonSamuriExCard")
wait_for("MSamuriExpCard")
wait(0.5)
shot("expcard")
local ronin = "1a0000000000000000000010"
local before = state("samuri." .. ronin .. ".lv")
assert(find("m_pLabelExp").text == "0")
assert(find("m_pLabelLevelNext").text == "Lv." .. before .. ">Lv." .. before)

tap("onButtonSelected")
wait(0.3)
shot("expcard-picked")
local gain = tonumber(find("m_pLabelExp").text)
assert(gain == 500 or gain == 3000, "a card gives its experience: " .. find("m_pLabelExp").text)
local foretold = tonumber(find("m_pLabelLevelNext").text:match(">Lv%.(%d+)$"))
assert(foretold > before, "the card lifts 浪人剑客 above level " .. before)

tap("onButtonConfirm")
wait(3)
shot("expcard-done")
assert(state("samuri." .. ronin .. ".lv") == foretold, "the level is the one foretold")
assert(find("m_pLabelLevelNext").text == "Lv." .. foretold .. ">Lv." .. foretold)
local sent = requests()[#requests()]
assert(sent:find("backpack.use_expcard", 1, true) and sent:find(ronin, 1, true))

tap("onButtonCloseForm")
wait_for("MVassalList")
wait(0.3)
assert(find("onButtonSamuriExCard") and not find("onButtonSetVassal"), "still choosing for a card")
shot("expcard-chooser-again")
tap("onButtonCloseForm")
wait_for("CMBag")
