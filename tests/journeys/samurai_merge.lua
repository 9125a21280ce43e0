-- The veteran locks one samurai, feeds another to a third, and finds the fed one gone and the level
-- that the merge menu foretold.
launch{profile="veteran", at="city"}
wait_for("CityCore")
tap("onButtonSamuri")
wait_for("MSamuriList")
-- Lowest level first: 浪人剑客 (Lv 2), 海寇首领 (Lv 3), 山贼头目 (Lv 5), ...
tap("onButtonOrderLevel")
tap("onButtonAscending")
wait(0.3)
shot("samurai-roster-by-level")

-- The lock of a row stands at its right, a little below the name.
local function lock_beside(name)
    local label = find(name)
    tap({label.x - label.width / 2 + 600, label.y - 24})
end
lock_beside("浪人剑客")
wait_for("m_pSamuriList")
wait(0.5)
assert(state("samuri.1a0000000000000000000010.is_locked") == 1, "浪人剑客 is locked")
local locked = requests()[#requests()]
assert(locked:find("samurai.samurai_locked", 1, true) and locked:find("1a0000000000000000000010", 1, true))

tap("山贼头目")
tap("onButtonMerge")
wait_for("MMerge")
wait(0.5)
shot("samurai-merge")
assert(find("m_pLabelName").text == "山贼头目")
assert(find("m_pLabelExp").text == "0")
-- The free samurai come in the order they joined; the seed's few stand after some of the veteran's
-- many, so the grid is scrolled to them.
local grid = find("m_pVListSamuri")
for _ = 1, 80 do
    if find("Lv.3") then break end
    drag({grid.x, grid.y - grid.height / 2 + 20}, {grid.x, grid.y + grid.height / 2 - 20}, 0.25)
    wait(0.4)
end
shot("samurai-merge-scrolled")
assert(not find("Lv.2"), "the locked 浪人剑客 is not offered")
assert(not find("Lv.12"), "the locked 明智光秀 is not offered")
assert(not find("Lv.25"), "服部半藏 on duty is not offered")

-- 海寇首领, Lv 3: a material one rarity above its target.
local level = find("Lv.3")
tap({level.x, level.y + 58})
wait(0.3)
shot("samurai-merge-picked")
local gain = tonumber(find("m_pLabelExp").text)
-- ceil(1.4 * 2.6 * 200) in double precision, where the product falls just short of 728.
assert(gain == 728, "the preview gives " .. find("m_pLabelExp").text)
local foretold = find("m_pLabelLevelNext").text
assert(foretold == "Lv.5>Lv.6", foretold)

tap("onButtonConfirm")
wait(3)
shot("samurai-merge-done")
assert(state("samuri.1a0000000000000000000005") == nil, "海寇首领 was fed to 山贼头目")
assert(state("samuri.1a0000000000000000000004.lv") == 6, "the level is the one foretold")
assert(find("m_pLabelLevelNext").text == "Lv.6>Lv.6")

tap("onButtonCloseForm")
wait_for("MSamuriList")
assert(not find("海寇首领"), "the roster no longer lists him")
