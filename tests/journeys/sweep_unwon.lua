-- A stage not yet won cannot be swept: the sweep panel opens from its card as ever, and once the player
-- has chosen a sweep the server's refusal says that the stage is not open; nothing is paid.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("new")
open_level_list()
enter_level("第一章 尾张起兵")
close_level_story()
open_newest_stage()
local energy, gold = state("user.energy"), state("user.gold")

tap("onButtonSweep")
wait_for("CMSweepAttack", 5)
wait(0.3)
assert(not find("CMStart"), "the card gives way to the sweep panel")
shot("sweep-unwon-panel")
tap("onButtonSweepByfive")
wait_for("NUIAlertView", 5)
tap("onButtonOk")
-- Whatever the sweep asks on the way, the player agrees, until the server answers.
for _ = 1, 4 do
    wait(0.5)
    if find("NUIAlert") and not find("NUIAlertView") then break end
    if find("NUIAlertView") then tap("onButtonOk") end
end
wait_for("NUIAlert", 10)
wait(0.3)
shot("sweep-unwon")
assert(find("这一关尚未开放，或者还没有打通。"), "the refusal says that the stage is not open")
assert(not find("NUIAlertView"), "the refusal is a notice, not another question")
local sent = false
for _, request in ipairs(requests()) do
    if request:find("instance.team_sweep", 1, true) then sent = true end
end
assert(sent, "the sweep was asked of the server")
tap("m_pMenuItemButtonOK")
wait(0.3)
assert(state("user.energy") == energy and state("user.gold") == gold, "nothing is paid")
