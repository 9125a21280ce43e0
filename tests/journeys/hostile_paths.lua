-- A player state whose samurai and item name files outside the game's folders. The roster and the sheet
-- draw the samurai without a picture, with one warning however often they draw it; the bag finds no row
-- for the item, so no file is named by it at all, and any attempt would fail the journey with a warning.
-- A lord who has been through the first-run tutorial.
server.arrange("player.init", "tutorial.tutorial", "11")
launch{profile="new", at="city"}
wait_for("HudNameEntry")
tap("onButtonDice")
wait(1)
tap("onButtonOK")
wait(1)

tap("onButtonSamuri")
wait_for("MSamuriList")
wait(0.3)
-- The lock of the row brings the hostile names back in its reply.
server.arrange("samurai.samurai_locked", "samuri.1a0000000000000000000001.sid", '"../../x"')
server.arrange("samurai.samurai_locked", "item.2b00000000000000000000ff",
               '{"iid": "/etc/passwd", "num": 1, "lv": 1}')
expect_warning('refused the id "../../x"')
local label = find("真田幸村")
tap({label.x - label.width / 2 + 600, label.y - 24})
wait(1)
assert(state("samuri.1a0000000000000000000001.sid") == "../../x")
assert(state("item.2b00000000000000000000ff.iid") == "/etc/passwd")
shot("hostile-roster")

tap("onButtonSamuriInfo")
wait_for("MSamuriInfo")
wait(0.5)
shot("hostile-sheet")
tap("onButtonCloseForm")
wait_for("MSamuriList")
tap("onButtonCloseForm")
wait(0.5)

tap("onButtonBag")
wait_for("CMBag")
wait(1)
shot("hostile-bag")
tap("onButtonCloseForm")
wait(0.5)
assert(find("CityCore"), "the town goes on")
