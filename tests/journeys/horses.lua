-- The samurai base's stable lists the lord's horses by rarity; the detail shows one horse and steps
-- through them in the list's order; the list remembers how it was sorted.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)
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
assert(find("乌骓"), "the rarest horse comes first")
-- Level 20: 16 speed and 1 a level, 160 troops and 10 a level.
assert(find("速度+35"), "its speed grows with its level")
assert(find("兵力+350"), "and its troops")

-- The detail of the selected one, then the next in the list's order.
tap("onButtonSamuriInfo")
wait_for("MHorseInfo")
wait(0.5)
shot("horse-info")
assert(find("落雷"), "its skill")
assert(not find("m_pButtonPrevious"), "the first horse has none before it")
assert(not find("MHorseList"), "the list hides under the detail")
tap("onButtonNext")
wait(0.3)
assert(find("m_pButtonPrevious"), "the second has one before it")
shot("horse-info-next")
tap("onButtonCloseForm")
wait(0.5)
assert(find("MHorseList"), "the list shows again")

-- Sorted by id, lowest first; the order stays for the next opening.
tap("onButtonOrderDefault")
tap("onButtonAscending")
wait(0.3)
tap("onButtonCloseForm")
wait(0.5)
assert(setting("horselist.order") == 2)
assert(setting("horselist.ascending") == true)
