-- The inbox from the town: the veteran's messages newest first, the unread ones marked, and a fight's
-- replay link that plays the battle and leaves it again.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
wait_for("onButtonMessage")
local unread = tonumber(state("messages.0.status"))
assert(unread == 0, "the newest message is unread")
tap("onButtonMessage")
wait_for("CMMessage")
wait(1.5)
shot("inbox")
local asked = requests()
local refresh = asked[#asked]
assert(refresh:find('"message.mark_as_read",' .. state("messages.0.create_time"), 1, true),
       "the refresh names the newest message's time: " .. refresh)
assert(find("onReplay"), "a fight shows its replay link")

-- The first replay link fights the stored battle again.
local sent = #requests()
tap("onReplay")
wait_for("BattleScene", 10)
asked = requests()
assert(#asked > sent and asked[#asked]:find('^%["arena.get_battle_history","[^"]+","%d+"%]$'),
       "the link asks for the fight by its sender and replay id, both texts: " .. asked[#asked])
assert(battle_record("data.type") == 5, "the battle plays as a replay")
wait(2)
shot("inbox-replay")
assert(state("messages.0.status") == 1, "leaving the inbox marks what it listed as read")
wait_for("BMResult", 240)
wait(1)
tap("onButtonOk")
-- A replay ends on the country war's page, or in the town where the game has none.
wait(3)
assert(not find("BattleScene"), "the replay's result leads out of the battle")
