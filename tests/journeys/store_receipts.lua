-- Purchases that the store paid but the server has not yet credited wait as receipts, and each entry into
-- the town redeems them: a receipt whose answer comes late is credited once, one kept twice is credited
-- once and let go, and one whose exchange never comes back waits for the next entry.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)

local function exchanges()
    local count = 0
    for _, request in ipairs(requests()) do
        if request:find('"shop.buy_exchange"', 1, true) then count = count + 1 end
    end
    return count
end

local function throughTheCampaign()
    tap("onButtonLevel")
    wait_for("第一章 尾张起兵")
    tap("第一章 尾张起兵")
    wait_for("CMLevelMain")
    tap("onButtonBack")
    wait_for("CityCore")
end

-- Late: the order's answer takes four seconds, and the gold comes once it has.
local gold = state("user.gold")
store_receipt{gold="60", product="gold_60"}
server.fail("late")
throughTheCampaign()
wait(2)
assert(state("user.gold") == gold, "nothing before the late answer")
wait(5)
assert(state("user.gold") == gold + 60, "the late receipt is credited: " .. tostring(state("user.gold") - gold))
assert(setting("iap_rec0") == "", "and let go")

-- Twice: the same receipt in two slots brings its gold once, and both go.
gold = state("user.gold")
store_receipt{gold="300", product="gold_300"}
local receipt = setting("iap_rec0")
assert(receipt ~= "", "the receipt is kept")
store_receipt{receipt=receipt, product="gold_300"}
local before = exchanges()
throughTheCampaign()
wait(2)
assert(exchanges() == before + 2, "both slots went out")
assert(state("user.gold") == gold + 300, "credited once: " .. tostring(state("user.gold") - gold))
assert(setting("iap_rec0") == "" and setting("iap_rec1") == "", "both let go")

-- Never: the order's answer is dropped; the receipt stays, and the next entry credits it.
gold = state("user.gold")
store_receipt{gold="500", product="gold_500"}
server.fail("drop")
throughTheCampaign()
wait(2)
shot("receipt-dropped")
assert(state("user.gold") == gold, "nothing is credited without an answer")
assert(setting("iap_rec0") ~= "", "the receipt waits")
if find("m_pMenuItemButtonOK") then
    tap("m_pMenuItemButtonOK")
    wait(0.3)
end
throughTheCampaign()
wait(2)
assert(state("user.gold") == gold + 500, "credited at the next entry: " .. tostring(state("user.gold") - gold))
assert(setting("iap_rec0") == "", "and let go")
