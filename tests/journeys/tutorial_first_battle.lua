-- At the tutorial's first battle the stage's card sends the step after it with the attack. The talk before
-- the battle closes the card before that reply comes, and the step is kept all the same, even when the
-- reply's own patch says nothing of it.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
server.arrange("player.init", "tutorial.tutorial", "3")
to_town("new")
assert(state("tutorial.tutorial") == 3, "the player is at the first battle's step")
open_level_list()
enter_level("第一章 尾张起兵")
close_level_story()
open_newest_stage()
server.reply("tutorial.save_progress", '{"result": 1, "base_data": {}}')
tap("出征")
wait(1)
assert(not find("CMStart"), "the talk has closed the card")
assert(state("tutorial.tutorial") == 4, "the step after the first battle is kept")
local sent = false
for _, request in ipairs(requests()) do
    if request:find('"tutorial.save_progress"', 1, true) and request:find('{"tutorial":4}', 1, true) then sent = true end
end
assert(sent, "the step went to the server with the attack")
