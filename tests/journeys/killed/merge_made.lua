-- The veteran feeds 海寇首领 to 山贼头目, and the game is killed as soon as the answer is merged.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")
to_town("veteran")
tap("onButtonSamuri")
wait_for("MSamuriList")
tap("onButtonOrderLevel")
tap("onButtonAscending")
wait(0.3)
tap("山贼头目")
tap("onButtonMerge")
wait_for("MMerge")
wait(0.5)
-- The free samurai come in the order they joined; 海寇首领 stands after some of the veteran's many.
local grid = find("m_pVListSamuri")
for _ = 1, 80 do
    if find("Lv.3") then break end
    drag({grid.x, grid.y - grid.height / 2 + 20}, {grid.x, grid.y + grid.height / 2 - 20}, 0.25)
    wait(0.4)
end
local level = find("Lv.3")
tap({level.x, level.y + 58})
wait(0.3)
assert(state("samuri.1a0000000000000000000005") ~= nil, "海寇首领 is there before the merge")
tap("onButtonConfirm")
frames_until(function() return state("samuri.1a0000000000000000000005") == nil end, "the merge's answer", 10)
keep_notes{
    target = state("samuri.1a0000000000000000000004"),
    gold = state("user.gold"),
    count = select(2, state("samuri"):gsub('"sid"', "")),
}
kill_game()
