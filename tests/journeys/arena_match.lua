-- The friend match: a friend fought, a kizuna popup after a win, and that friend gone for the day.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
wait_for("onButtonArena")
tap("onButtonArena")
wait_for("CMArenaTitle", 10)
wait(1)
tap("onButtonMatch")
wait_for("CMArenaMatch")
wait(2.5)
shot("arena-match")

-- A friend's card, over the whole arena, offers neither friendship nor the formation.
tap("onButtonDetail")
wait_for("MFriendInfo", 5)
wait(0.5)
shot("arena-match-card")
assert(not find("求结交") and not find("观阵"), "a friend's card offers nothing more")
tap("onButtonCloseView")
wait(0.5)
assert(not find("MFriendInfo"), "the card closes")
-- The card chose its own row; the fights below start from the first friend again.
for row in (state("arena.friends_rivals") or ""):gmatch("{[^{}]*}") do
    if row:find('"today_battle":0', 1, true) then
        tap(row:match('"user_name":"([^"]+)"'))
        break
    end
end
wait(0.3)

--- The uids of the friends offered, as the last answer listed them.
local function offered()
    local uids = {}
    for row in (state("arena.friends_rivals") or ""):gmatch("{[^{}]*}") do
        local uid = row:match('"uid":"([^"]+)"')
        if uid and row:find('"today_battle":0', 1, true) then uids[#uids + 1] = uid end
    end
    return uids
end

local won = false
for round = 1, 5 do
    local before = offered()
    assert(#before > 0, "friends are left to fight")
    local kizuna = state("user.kizuna")
    tap("onButtonStartBattle")
    if find("NUIAlertView") then tap("onButtonOk") end
    wait_for("BMMain", 20)
    wait_for("BMResult", 240)
    wait(1)
    tap("onButtonOk")
    wait_for("CMArenaMatch", 20)
    wait(2.5)
    local after = offered()
    for _, uid in ipairs(after) do
        assert(uid ~= before[1], "the friend fought is gone for the day, won or lost")
    end
    assert(#after == #before - 1, "one friend fewer: " .. #before .. " then " .. #after)
    if state("user.kizuna") > kizuna then
        won = true
        wait_for("CMArenaRewards", 5)
        wait(0.5)
        shot("arena-match-reward")
        assert(find("羁绊") and find("x 20"), "the popup shows the kizuna won")
        tap("onButtonCloseDetail")
        wait(1.5)
        assert(not find("CMArenaRewards"), "a kizuna popup without score closes at the first tap")
        break
    end
end
assert(won, "one of five matches is won")
shot("arena-match-after")
tap("onButtonBack")
wait_for("CMArenaTitle")
