-- The veteran's store has paid an order of 300 gold; the town's next entry redeems it, and the game is
-- killed in the frame in which the credited gold arrives.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")
to_town("veteran")
wait(1)
local gold = state("user.gold")
store_receipt{gold="300", product="gold_300"}
tap("onButtonLevel")
wait_for("第一章 尾张起兵")
tap("第一章 尾张起兵")
wait_for("CMLevelMain")
tap("onButtonBack")
frames_until(function() return state("user.gold") == gold + 300 end, "the credited gold", 15)
keep_notes{gold = gold + 300}
kill_game()
