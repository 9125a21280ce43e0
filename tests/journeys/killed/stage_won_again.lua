-- The start after the kill: the win, its stars, the stage after it and the award in the bag are all there,
-- and the map shows the stage won with no draw left hanging.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")
local notes = read_notes()
to_town("veteran")
assert(state("instance_attack_list.3") == notes.stages, "the campaign is as the server answered")
assert(state("item") == notes.items, "the award is in the bag")
assert(state("user.gold") == notes.gold, "the gold is as it was")
assert(state("user.energy") >= notes.energy, "the energy spent stays spent, and grows back only")
open_level_list()
enter_level("第三章 上洛之路")
assert(find("66%"), "the won stage counts after the kill")
assert(not find("MRewards"), "no draw is left over")
shot("killed-stage-after-restart")
