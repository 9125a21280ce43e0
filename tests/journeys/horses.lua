-- The samurai base's stable lists the lord's horses; the detail shows one horse and steps through them
-- in the list's order; the list remembers how it was sorted.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
wait(1)

-- A black warhorse comes with the levy; its id comes before every other item's.
local black = "100b00000000000000000001"
server.advance(1900)
server.arrange("barrack.collect", "item." .. black, '{"iid": "200203", "num": 1, "lv": 5}')
collect_levy()

-- The samurai base, clear of the menu bar.
drag({568, 250}, {568, 400}, 0.5)
wait(1)
local base = find("武士馆 Lv.20")
tap({base.x, base.y + 40})
wait_for("CMSamuri")
wait(0.5)
shot("samurai-base")
tap("onButtonHorse")
wait_for("MHorseList")
wait(0.5)
shot("horse-list")
assert(find("乌骓"), "rarest first: the black warhorses")

-- In the order they came, the new one is first: level 5, 16 speed and 1 a level, 160 troops and 10.
tap("onButtonOrderDefault")
wait(0.3)
assert(find("Lv.5") and find("速度+20") and find("兵力+200"), "the new horse leads the list")
tap("onButtonSamuriInfo")
wait_for("MHorseInfo")
wait(0.5)
shot("horse-info")
assert(find("落雷"), "its skill")
assert(find("通体乌黑的名驹，只认一位主人。临阵长嘶，敌军为之胆寒。"), "its history")
assert(not find("m_pButtonPrevious"), "the first horse has none before it")
assert(find("m_pButtonNext"))
assert(not find("MHorseList"), "the list hides under the detail")
tap("onButtonNext")
wait(0.3)
assert(find("m_pButtonPrevious"), "the second has one before it")
shot("horse-info-next")
tap("onButtonPrevious")
wait(0.3)
assert(not find("m_pButtonPrevious"), "back at the first")
tap("onButtonCloseForm")
wait(0.5)
assert(find("MHorseList"), "the list shows again")

-- Lowest first; the order stays for the next opening.
tap("onButtonAscending")
wait(0.3)
tap("onButtonCloseForm")
wait(0.5)
assert(setting("horselist.order") == 2)
assert(setting("horselist.ascending") == true)
