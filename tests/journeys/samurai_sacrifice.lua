-- The veteran gives up two free samurai in the store's shrine for their souls, and the store comes back
-- when the shrine closes. Locked samurai and those in the corps are never offered.
launch{profile="veteran", at="city"}
wait_for("CityCore")
tap("onButtonStore")
wait_for("CMStoreSamuri")
wait(0.5)
tap("onButtonStoreSacrifice")
wait_for("MSacrifice")
wait(0.5)
shot("samurai-sacrifice")
local souls = state("user.sore") or 0
assert(find("m_pLabelSacrificeSore").text == tostring(souls), "the souls held are shown")
assert(find("m_pLabelSore").text == "0", "nothing is picked yet")
-- The seed's few stand after some of the veteran's many, so the grid is scrolled to 浪人剑客's
-- comrades of level 3 and 5: 海寇首领 and 山贼头目.
local grid = find("m_pVListSamuri")
local top, bottom = grid.y + grid.height / 2, grid.y - grid.height / 2
-- A slot's button stands 58 above its level label; both must lie inside the grid to be tapped.
local function slot_of(text)
    for _ = 1, 200 do
        local label = find(text)
        if label and label.y > bottom + 10 and label.y + 100 < top then
            return {label.x, label.y + 58}
        end
        -- Slow drags of less than a row, so that the grid stops where the finger leaves it.
        if label and label.y + 100 >= top then
            drag({grid.x, grid.y + 40}, {grid.x, grid.y - 40}, 0.8)
        else
            drag({grid.x, grid.y - 50}, {grid.x, grid.y + 50}, 0.8)
        end
        wait(0.3)
    end
    error(text .. " is not in the grid")
end
assert(not find("Lv.12"), "the locked 明智光秀 is not offered")
tap(slot_of("Lv.3"))
wait(0.3)
tap(slot_of("Lv.5"))
wait(0.3)
shot("samurai-sacrifice-picked")
-- 海寇首领 brings 10 souls, 山贼头目 5.
assert(find("m_pLabelSore").text == "15", "the picks bring " .. find("m_pLabelSore").text)
-- A tap on a picked one in the strip takes it back.
local picked = find("Lv.5")
tap({picked.x, picked.y + 58})
wait(0.5)
assert(find("m_pLabelSore").text == "10")
tap(slot_of("Lv.5"))
wait(0.3)

tap("onButtonConfirm")
wait(0.5)
local sent = requests()[#requests()]
assert(sent:find("samuraibase.samurai_sacrifice", 1, true), sent)
wait(2.5)
shot("samurai-sacrifice-done")
assert(state("samuri.1a0000000000000000000005") == nil, "海寇首领 is given up")
assert(state("samuri.1a0000000000000000000004") == nil, "山贼头目 is given up")
assert(state("user.sore") == souls + 15, "the souls come")
assert(find("m_pLabelSacrificeSore").text == tostring(souls + 15))
assert(find("m_pLabelSore").text == "0", "the strip is empty again")

tap("onButtonCloseForm")
wait_for("CMStore")
assert(not find("MSacrifice"))
