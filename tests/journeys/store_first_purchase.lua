-- The first-purchase offer shows its gifts and leads to the store's gold recharge, where every offer is
-- priced in yuan.
-- A lord who has been through the first-run tutorial.
server.arrange("player.init", "tutorial.tutorial", "11")
launch{profile="new", at="city"}
wait_for("HudNameEntry")
tap("onButtonDice")
wait(1)
tap("onButtonOK")
wait(1)
tap("onButtonFirstPurchase")
wait_for("CMFirstPurchase")
wait(0.5)
shot("first-purchase")
assert(find("500") and find("5") and find("10"), "the gifts show their counts")
tap("onButtonStore")
wait_for("CMStoreLottery")
wait(0.5)
shot("store-gold")
assert(not find("CMFirstPurchase"), "the offer gives way to the store")
assert(find("30元") and find("648元"), "the offers are priced in yuan")
tap("1280金币")
wait(0.3)
assert(find("1280金币，支付128元。"), "the chosen offer is described")

-- The practice channel asks before it pays; the order alert then waits for the player to close it,
-- which credits the gold once.
local gold = state("user.gold")
tap("onButtonPurchase")
wait_for("支付", 5)
shot("store-gold-confirm")
tap("支付")
wait(0.5)
wait_for("支付完成后请关闭本窗口")
shot("store-gold-order")
assert(state("user.gold") == gold, "nothing is credited before the order is checked")
tap("m_pMenuItemButtonOK")
wait(1.5)
assert(state("user.gold") == gold + 1280, "the order brought its gold: " .. tostring(state("user.gold") - gold))
local placed, checked = false, false
for _, request in ipairs(requests()) do
    if request:find('"shop.place_order","4","tavrosk"', 1, true) then placed = true end
    if request:find('"shop.check_finished_order"', 1, true) then checked = true end
end
assert(placed and checked, "the order was placed with its channel and checked")
tap("onButtonCloseView")
wait(1)
assert(not find("onButtonFirstPurchase"), "the offer's button goes once gold is bought")
shot("first-purchase-gone")
