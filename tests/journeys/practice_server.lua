-- The practice server starts with the game and answers as a journey arranges.
launch{profile="veteran"}
assert(type(requests()) == "table", "requests() gives a list")
assert(state("city.hq.lv") == nil, "there is no player state before a login")
server.reply("player.getinfo", '{"result":0,"data":1001}')
server.fail("expired")
server.advance(60)
wait(0.1)
