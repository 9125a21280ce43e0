-- Played after campaign_stage.lua in the same folder: the won stage, its stars and the stage after it are
-- still there, and the award taken is not drawn again.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "../common/roads.lua")
to_town("veteran")
open_level_list()
-- The level shown last is chosen already, so one tap may enter it.
enter_level("第三章 上洛之路")
assert(find("66%"), "the won stage counts after a restart")
assert(not find("MRewards"), "a taken award is not drawn again")
assert(state("instance_attack_list.3.team_info.305.status") == 0, "the next stage is still open")
shot("stage-after-restart")
