-- A player at the last stage of the first level, with a strong corps, wins it: the second level opens on the
-- level list, and stays open after a restart (campaign_level_again.lua).
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "../common/roads.lua")
server.arrange("player.init", "instance_attack_list.1.team_info", [[{
  "101": {"status": 1, "is_first_attack": 0, "star": 3}, "102": {"status": 1, "is_first_attack": 0, "star": 3},
  "103": {"status": 1, "is_first_attack": 0, "star": 3}, "104": {"status": 1, "is_first_attack": 0, "star": 3},
  "105": {"status": 1, "is_first_attack": 0, "star": 3}, "106": {"status": 0, "is_first_attack": 1, "star": 0}}]])
server.arrange("player.init", "samuri.1a0000000000000000000001",
               '{"sid": "1001", "tid": "1", "lv": 30, "exp": 0, "hp": 9000, "mhp": 9000, "atk": 900, "def": 400,' ..
               ' "led": 50, "pow": 50, "int": 50, "arm": {}, "duty": "", "is_locked": 0, "promotion": 0}')
to_town("new")
open_level_list()
shot("level-list-before")
assert(not find("第二章 美浓风云"), "the second level is closed")
enter_level("第一章 尾张起兵")
close_level_story()

-- The newest stage on the map is the level's last.
open_newest_stage()
tap("出征")
talk_to_battle()
wait(1)
tap("onButtonSkip")
wait_for("BMResult", 60)
wait(1.5)
tap("onButtonOk")
wait(1)
for _ = 1, 20 do
  if not find("MRewards") then break end
  if find("onButtonRoll") and not find("恭喜获得") then tap("onButtonRoll") end
  if find("收下") then tap("收下") end
  wait(1)
end
assert(not find("MRewards"), "the draw is over")
assert(state("instance_attack_list.1.team_info.106.star") > 0, "the last stage is won")
assert(state("instance_attack_list.2.team_info.201.status") == 0, "the second level's first stage opened")

wait_for("新的篇章开启", 5)
wait(1.5)
shot("level-new-chapter")
tap("onButtonClose")
wait(1)
assert(not find("新的篇章开启"), "a tap closes the news")
tap("onButtonLevel")
wait_for("CMLevelList")
wait(0.5)
assert(find("第二章 美浓风云"), "the level list shows the second level")
assert(find("100%"), "every stage of the first level is won")
shot("level-list-opened")
