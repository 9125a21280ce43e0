-- The level's last stage won: after its reward the level-result page says the next level is open.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
local won = '{"status": 1, "is_first_attack": 0, "star": 3}'
server.arrange("player.init", "instance_attack_list",
               '{"1": {"team_info": {"101": ' .. won .. ', "102": ' .. won .. ', "103": ' .. won .. ', "104": '
               .. won .. ', "105": ' .. won .. ', "106": {"status": 0, "is_first_attack": 1, "star": 0}}}}')
to_town("veteran")
open_level_list()
assert(not find("第二章 美浓风云"), "only the first level is open")
enter_level("第一章 尾张起兵")
close_level_story()
shot("level-result-map")
local figure = find("npc_red")
assert(figure, "the last stage waits on the map")
tap(figure)
wait_for("CMStart", 5)
tap("出征")
talk_to_battle()
on_to_reward_draw()
take_reward()
wait_for("CMResult", 10)
wait(1)
shot("level-result")
assert(state("instance_attack_list.2.team_info.201") ~= nil, "the next level's first stage is open")

-- After a moment a tap anywhere closes the page, back to the map.
wait(2)
tap("onButtonClose")
wait(0.5)
assert(not find("CMResult") and find("CMLevelMain"), "the page closes back to the map")
