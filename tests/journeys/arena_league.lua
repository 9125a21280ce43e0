-- The arena from the town: the title page, the league, a fight against a rival and back to the league,
-- where the score won shows once and the beaten rival is gone.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
wait_for("onButtonArena")
tap("onButtonArena")
wait_for("CMArenaTitle", 10)
wait(1)
shot("arena-title")
assert(find("_btnMenuHome") and not find("_btnMenuBack"), "the title page shows the way home")

tap("onButtonLeague")
wait_for("CMArenaLeague")
wait(1.5)
shot("arena-league")
assert(find("_btnMenuBack"), "a page shows the way back")

--- The uids of the day's rivals, in their order.
local function rivals()
    local uids = {}
    for uid in (state("arena.today_rivals") or ""):gmatch('"uid":"([^"]+)"') do
        uids[#uids + 1] = uid
    end
    return uids
end

-- The first row is chosen once the list is filled; fights go on until one is won, as a player would.
local won = false
for round = 1, 6 do
    local before = rivals()
    local score = state("arena.score")
    tap("onButtonStartBattle")
    if find("NUIAlertView") then tap("onButtonOk") end
    wait_for("BMMain", 20)
    if round == 1 then shot("arena-battle") end
    wait_for("BMResult", 240)
    wait(1)
    tap("onButtonOk")
    wait_for("CMArenaLeague", 20)
    wait(1.5)
    local after = rivals()
    assert(#after == #before, "the list keeps its length: " .. #before .. " then " .. #after)
    if state("arena.score") > score then
        won = true
        wait_for("CMArenaRewards", 5)
        wait(0.5)
        shot("arena-league-reward")
        assert(find("本场获得竞技积分 15 点"), "the popup tells the score won")
        tap("onButtonCloseDetail")
        wait(1.5)
        assert(not find("CMArenaRewards"), "one tap closes the score popup")
        for _, uid in ipairs(after) do
            assert(uid ~= before[1], "the beaten rival is gone from the list")
        end
        assert(after[#after] ~= before[#before], "a new rival joins at the end")
        break
    end
    assert(not find("CMArenaRewards"), "a lost fight brings no popup")
end
assert(won, "one of six fights is won")
shot("arena-league-after")

-- Back to the title page, and home.
tap("onButtonBack")
wait_for("CMArenaTitle")
wait(0.5)
assert(find("_btnMenuHome"), "back from the league shows the title page with the way home")
tap("onButtonBack")
wait_for("CityCore", 20)
