-- A new lord buys 1280 gold; the practice channel pays, and the game is killed while the order alert
-- still waits to be closed: the store has paid, and the server has credited nothing yet.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")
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
tap("onButtonStore")
wait_for("CMStoreLottery")
wait(0.5)
tap("1280金币")
wait(0.3)
local gold = state("user.gold")
tap("onButtonPurchase")
wait_for("支付", 5)
tap("支付")
wait_for("支付完成后请关闭本窗口")
assert(state("user.gold") == gold, "nothing is credited before the order is checked")
keep_notes{gold = gold}
kill_game()
