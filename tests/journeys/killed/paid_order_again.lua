-- The start after the kill: the paid order's gold comes once as the town opens, and neither the store's
-- own drain nor another start brings it again.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")
local notes = read_notes()
to_town("new")
frames_until(function() return state("user.gold") == notes.gold + 1280 end, "the paid gold")
local function exchanges()
    local count = 0
    for _, request in ipairs(requests()) do
        if request:find('"shop.buy_exchange"', 1, true) then count = count + 1 end
    end
    return count
end
assert(exchanges() == 1, "one receipt was waiting")
wait(1)
assert(not find("onButtonFirstPurchase"), "the offer goes once gold is bought")
tap("onButtonStoreLottery")
wait_for("CMStoreLottery")
wait(2)
assert(exchanges() == 1, "the store finds no receipt left")
assert(state("user.gold") == notes.gold + 1280, "credited once: " .. tostring(state("user.gold") - notes.gold))
shot("killed-paid-order-after-restart")
