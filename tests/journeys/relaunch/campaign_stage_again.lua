-- Played after campaign_stage.lua in the same folder: the won stage, its stars and the stage after it are
-- still there, and the award taken is not drawn again.
launch{profile="veteran", at="city"}
wait_for("CityCore")
open_menu("menu_level_list.ccbi")
wait_for("CMLevelList")
wait(0.5)
-- The level shown last is chosen already, so one tap may enter it.
tap("第三章 上洛之路")
wait(0.2)
if find("CMLevelList") then tap("第三章 上洛之路") end
wait_for("CMLevelMain")
wait(1)
assert(find("66%"), "the won stage counts after a restart")
assert(not find("MRewards"), "a taken award is not drawn again")
assert(state("instance_attack_list.3.team_info.305.status") == 0, "the next stage is still open")
shot("stage-after-restart")
