-- Rewards waiting outside the bag: the bar's button opens them with the first one ticked; ticking a
-- second and taking both moves them into the bag, and the rest stay.
-- A lord who has been through the first-run tutorial.
server.arrange("player.init", "tutorial.tutorial", "11")
launch{profile="new", at="city"}
wait_for("HudNameEntry")
server.arrange("shop.buy_normal", "tmp_backpack", [[{
  "7t0000000000000000000001": {"iid": "606001", "lv": 1, "num": 3},
  "7t0000000000000000000002": {"iid": "2001", "lv": 2, "num": 1},
  "7t0000000000000000000003": {"iid": "601001", "lv": 1, "num": 2},
  "7t0000000000000000000004": {"iid": "4001", "lv": 1, "num": 4},
  "7t0000000000000000000005": {"iid": "800001", "lv": 1, "num": 9}}]])
tap("onButtonDice")
wait(1)
tap("onButtonOK")
wait(1)
-- Rations bought in the item shop, and the rewards of a battle arrive meanwhile.
tap("onButtonStore")
wait_for("CMStoreSamuri")
tap("onButtonArms")
wait_for("兵粮丸")
tap("兵粮丸")
tap("onButtonPurchase")
wait_for("兵粮丸已放入行囊")
tap("onButtonCloseView")
wait(0.5)
tap("onButtonBagReward")
wait_for("CMBagReward")
wait(0.5)
shot("reward-backpack")
tap("铜钱招募令")
tap("onButtonTake")
wait(1)
shot("reward-backpack-taken")
assert(state("tmp_backpack.7t0000000000000000000001") == nil, "the first entry was taken")
assert(state("tmp_backpack.7t0000000000000000000003") == nil, "the ticked entry was taken")
assert(state("tmp_backpack.7t0000000000000000000002") ~= nil, "the others wait")
local sent = false
for _, request in ipairs(requests()) do
    if request:find('["tmpbackpack.get",{"0":"7t0000000000000000000001","1":"7t0000000000000000000003"}]', 1, true) then
        sent = true
    end
end
assert(sent, "both entries went out in the order they were ticked")
