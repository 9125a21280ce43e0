-- A turn that the server refuses leaves the card face down and lets the lord leave; a turn whose answer
-- brings no backpack keeps the rewards that wait.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
server.arrange("player.init", "city.hq.lv", "3")
server.arrange("player.init", "login_day", "20000")
server.arrange("player.init", "tmp_backpack", [[{"7t0000000000000000000001": {"iid": "3001", "num": 2}}]])
launch{profile="veteran"}
to_update()
wait_for("CMDailyFlipCards", 60)
wait(0.5)

server.reply("player.get_daily_bonus_record", [[{"result": 0, "data": 10901}]])
tap("onButtonFlip")
wait_for("NUIAlert", 5)
wait(0.3)
shot("daily-cards-refused")
assert(state("daily_bonus_num") == 0, "a refused turn counts nothing")
assert(find("m_pMenuItemClose"), "a lord whose turn failed can leave")
tap("m_pMenuItemButtonOK")
wait(0.5)

server.reply("player.get_daily_bonus_record", [[{"result": 1, "data": {"can_get_daily_bonus_num": 3, "daily_bonus_num": 1}}]])
tap("onButtonFlip")
wait(1)
assert(state("daily_bonus_num") == 1, "the counters come from the answer")
assert(state("tmp_backpack.7t0000000000000000000001.num") == 2, "the waiting rewards stay")
tap("onButtonClose")
wait(1)
assert(not find("CMDailyFlipCards"), "the cards close")
