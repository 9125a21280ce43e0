-- A new player's first stage, as a player plays it: the figure on the map opens it, the talk leads to the
-- battle, and the won battle's reward draw stops by itself on what the server awarded.
launch{profile="new", at="city"}
wait_for("CityCore")
open_menu("menu_level_list.ccbi")
wait_for("CMLevelList")
wait(0.5)
tap("第一章 尾张起兵")
wait_for("CMLevelMain")
wait(1)
tap({480, 320})
wait(0.5)

-- The stage takes the tap on its figure, its left side included, not only on the ground beside it.
local figure = find("npc_red")
assert(figure, "the first stage stands on the map")
tap({figure.x - figure.width / 3, figure.y})
wait_for("CMStart", 5)
shot("stage-won-card")
tap("出征")
for _ = 1, 10 do
  if find("BMMain") then break end
  if find("onButtonNextDialogue") then tap("onButtonNextDialogue") end
  wait(0.8)
end
wait_for("BMMain", 10)
wait(4)
shot("stage-won-battle")
wait_for("BMResult", 120)
wait(1.5)
tap("确定")

-- A stage with a single drop rolls it past the middle many times; the strip stops there unasked.
wait_for("MRewards", 10)
wait(0.5)
shot("stage-won-draw")
tap("onButtonRoll")
wait(1)
shot("stage-won-rolling")
wait_for("onButtonCloseDetail", 20)
wait(0.5)
shot("stage-won-award")
tap("onButtonCloseDetail")
wait(1.5)
assert(not find("MRewards"), "taking the award closes the draw")
assert(state("instance_attack_list.1.team_info.101.star") ~= nil, "the stage keeps its stars")
shot("stage-won-map")
