-- A game server whose answer to the player's state holds no state: the update says that it cannot go on,
-- as for any unreadable answer, and opens no empty town.
launch{}
wait_for("onStartClicked", 20)
wait(2)
server.reply("player.init", '{"result":1}')
tap("onStartClicked")
wait_for("onButtonLoginVisitor", 10)
tap("onButtonLoginVisitor")
wait_for("ServerListLayer", 10)
tap("樱之町")
wait_for("连不上登录服务器，请检查网络后再试。", 30)
shot("player-init-unreadable")
assert(not find("CityScene"), "no town without the player's state")
