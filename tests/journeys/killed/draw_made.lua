-- A new lord draws one samurai with a gold ticket, and the game is killed as the card is revealed: the
-- server has answered the draw and the game has merged it.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")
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
tap({x=find("_cardList").x - 150, y=find("100").y})
wait(0.3)
local tickets = state("item.6c0000000000000000000001.num")
tap("onButtonPurchase")
wait_for("samuri_card.ccbi")
assert(state("item.6c0000000000000000000001.num") == tickets - 1, "the answer spent a ticket")
keep_notes{samurai = state("samuri"), tickets = tickets - 1, gold = state("user.gold")}
kill_game()
