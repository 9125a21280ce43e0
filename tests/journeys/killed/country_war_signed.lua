-- The veteran signs up for the week's country war, and the game is killed as the page says so.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")
to_town("veteran")
to_country_war()
local gold = state("user.gold")
tap("onButtonJoinArena")
frames_until(function() return find("已报名") ~= nil end, "the sign-up's answer", 10)
assert(state("user.gold") == gold - 100, "the sign-up costs its fee")
keep_notes{gold = gold - 100}
kill_game()
