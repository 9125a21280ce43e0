-- A new lord plays the whole first-run tutorial by tapping what its pointer shows: the two draws, the
-- formation, the first stage won, a spear put on, the keep raised, tax and troops collected, five draws
-- and a merge, each saved on the server, until the tutorial ends.
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or ""
dofile(here .. "common/roads.lua")
dofile(here .. "common/tutorial.lua")

launch{profile="new", at="city"}
wait_for("HudNameEntry")
assert(state("tutorial.tutorial") == 0, "a new lord starts the tutorial")
assert(state("city.temple.lv") == -1 and state("city.church.lv") == -1, "with no branch chosen")
tap("onButtonDice")
wait(1)
tap("onButtonOK")
for progress = 0, 10 do
    tutorial_part(progress)
end

-- The tutorial's own actions each went in one batch with their save behind them.
local sent = requests()
local function follows(action, save)
    for index = 1, #sent - 1 do
        if sent[index] == action and sent[index + 1] == save then return true end
    end
    return false
end
assert(follows('["hq.upgrade"]', '["tutorial.save_progress",{"tutorial":6}]'), "the upgrade carries its save")
assert(follows('["house.collect"]', '["tutorial.save_progress",{"tutorial":7}]'), "the tax carries its save")
assert(follows('["barrack.collect","free"]', '["tutorial.save_progress",{"tutorial":8}]'),
       "the levy carries its save")
assert(state("city.hq.lv") == 2, "the keep went up a level")
