-- What a stage costs a new player: no energy is refused with its alert; once the day's tries are used the
-- stage is offered for gold, and paid; a truce seal ends the battle, which is lost, and one seal is gone.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("new")
open_level_list()
enter_level("第一章 尾张起兵")
close_level_story()

-- Every point of energy spent: the server refuses, and the alert leads to the store.
server.arrange("instance.attack", "user.energy", "0")
server.arrange("instance.attack", "user.last_energy_regrow_time", "1800000000")
open_newest_stage()
shot("costs-card")
tap("出征")
wait_for("NUIAlertView", 5)
-- The alert's text box sets each character apart, and keeps a known word whole.
assert(find("歇") and find("不足"), "the alert tells of the energy that is missing")
wait(0.3)
shot("costs-no-energy")
tap("取消")
wait(0.3)
assert(state("user.energy") == 10, "a refused start costs nothing")

-- The day's five tries are used up (the journey's clock starts on day 20185 of the server's calendar).
server.arrange("instance.attack", "instance_attack_list.1.team_info.101",
               '{"status": 0, "is_first_attack": 1, "star": 0, "attack_day": 20185, "attack_num": 5}')
server.arrange("instance.attack", "user.gold", "300")
tap("出征")
wait_for("NUIAlertView", 5)
assert(find("完") and find("需要"), "the alert offers another try for gold")
wait(0.3)
shot("costs-gold-offer")
assert(state("user.energy") == 10 and state("user.gold") == 300, "an offer takes nothing yet")

-- Paid with gold; the corps has lost its strength and carries two truce seals.
server.arrange("instance.attack", "samuri.1a0000000000000000000001.atk", "1")
server.arrange("instance.attack", "samuri.1a0000000000000000000001.def", "0")
server.arrange("instance.attack", "samuri.1a0000000000000000000001.hp", "30")
server.arrange("instance.attack", "item.3c0000000000000000000001", '{"iid": "302001", "num": 2, "lv": 1}')
tap("onButtonOk")
talk_to_battle()
assert(state("user.gold") == 200 and state("user.energy") == 9, "the start cost 100 gold and one energy")
wait(4)
shot("costs-battle")
tap("onButtonSkip")
wait_for("BMResult", 20)
wait(1.5)
shot("costs-lost")
assert(state("item.3c0000000000000000000001.num") == 1, "the skip took one seal")
assert(state("instance_attack_list.1.team_info.101.star") == 0, "a lost stage stays unwon")
assert(state("instance_attack_list.1.team_info.102") == nil, "and opens nothing")
