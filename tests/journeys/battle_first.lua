-- A new lord's first battle, watched to its end as a new player watches it: the army that the map
-- counts is the army on the field, the speed button shows its state and goes both ways, and the result
-- counts the men that the two strength bars lost.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("new")
open_level_list()
enter_level("第一章 尾张起兵")
close_level_story()
local mapStrength = find("m_pLabelHP").text
open_newest_stage()
tap("出征")
talk_to_battle()
wait(3)

-- Both sides enter whole, the lord's with the strength that the map showed.
local start = battle_record("base.player.samuri.1a0000000000000000000001.hp")
assert(mapStrength == string.format("%d/%d", start, start), "the map showed " .. mapStrength)
assert(find(mapStrength), "the battle's bar shows the map's " .. mapStrength)
local foeKey = battle_record("base.opp.corp.leader")
assert(foeKey, "the stage has a leader")
local foes = find("560/560")
assert(foes, "the stage's bandits enter whole")
shot("battle-first-opening")

-- The battle starts at double speed, its lamp lit; a tap slows it, and the button takes a tap back.
assert(not find("_buttonForwardMask"), "double speed shows its lit lamp")
tap("onButtonSpeed")
wait(0.5)
assert(find("_buttonForwardMask"), "the battle's own pace shows the dark lamp")
shot("battle-first-own-pace")
tap("onButtonSpeed")
wait(0.5)
assert(not find("_buttonForwardMask"), "a second tap brings double speed back")

wait(20)
shot("battle-first-middle")
wait_for("BMResult", 120)
wait(1.5)
shot("battle-first-result")

-- The result reads as the battle did: what the record says, and what the bars lost.
local lost = battle_record("base.result.lost")
local kill = battle_record("base.result.kill")
assert(find("_labelLostCount").text == tostring(lost), "the result shows the record's losses")
assert(find("_labelKillCount").text == tostring(kill), "the result shows the record's kills")
assert(battle_record("base.result.result") == 1, "a new lord wins the first stage")
assert(kill == 560, "every bandit of the 560 fell, yet the result counts " .. kill)
assert(lost > 0, "the bandits drew blood")
local left = string.format("%d/%d", start - lost, start)
assert(find(left), "the lord's bar ends at " .. left .. " for " .. lost .. " lost")
assert(find("0/560"), "the bandits' bar ends empty")
