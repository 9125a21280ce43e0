-- The store's samurai draws. A new player holds gold draw tickets, which the draws spend first: one
-- draw reveals one card. With the tickets gone, a five draw sends five requests in one batch, reveals
-- five cards and costs five times the draw's gold.
-- A lord who has been through the first-run tutorial.
server.arrange("player.init", "tutorial.tutorial", "11")
launch{profile="new", at="city"}
wait_for("HudNameEntry")
tap("onButtonDice")
wait(1)
tap("onButtonOK")
wait(1)
tap("onButtonStore")
wait_for("CMStoreSamuri")
wait(0.5)
shot("store-draws")

-- The gold slot, then one draw paid with a ticket.
tap({x=find("_cardList").x - 150, y=find("100").y})
wait(0.3)
local gold = state("user.gold")
local function tickets()
    return state("item.6c0000000000000000000001.num") or 0
end
local before = tickets()
-- Every samurai is known already, so that no catalogue page interrupts the draws.
local known = {}
for sid = 1001, 1030 do known[#known + 1] = '"' .. sid .. '": {"is_show": 0}' end
server.arrange("shop.buy_samurai_shop", "samurai_collect", "{" .. table.concat(known, ", ") .. "}")
tap("onButtonPurchase")
wait_for("samuri_card.ccbi")
wait(0.2)
shot("store-draw-card")
wait(3)
assert(state("user.gold") == gold, "a ticket pays for the draw")
assert(tickets() == before - 1, "one ticket is spent")
-- A samurai met for the first time opens the catalogue; closing it goes back to the draws.
if find("CMIllustration") then
    shot("store-draw-catalogue")
    tap("onButtonCloseForm")
    wait_for("CMStoreSamuri")
    wait(0.5)
    tap({x=find("_cardList").x - 150, y=find("100").y})
    wait(0.3)
end

-- The tickets gone on the server, five draws for gold.
server.arrange("shop.buy_samurai_shop", "item", "{}")
server.arrange("shop.buy_samurai_shop", "user.gold", "700")
local function rosterSize()
    local size = 0
    for _ in state("samuri"):gmatch('"sid"') do size = size + 1 end
    return size
end
local roster = rosterSize()
tap("onButtonPurchaseFive")
wait(2.5)
shot("store-five-cards")
wait(4)
assert(state("user.gold") == 200, "five draws cost 500 gold: " .. tostring(state("user.gold")))
assert(rosterSize() == roster + 5, "five samurai joined: " .. rosterSize() - roster)
local draws = 0
for _, request in ipairs(requests()) do
    if request:find('"shop.buy_samurai_shop",2,', 1, true) then draws = draws + 1 end
end
assert(draws == 5, "five draws went out in one batch: " .. draws)
assert(not find("loading.ccbi"), "nothing is left waiting")
