-- Samurai train in the dojo's slots: one dropped on a slot begins at once, its time and experience run
-- on, dragged out it keeps what it gained; another slot is bought for coin.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)
-- The dojo stands at the foot of the town.
drag({568, 150}, {568, 450}, 0.5)
wait(1)
local label = find("道场 Lv.20")
tap({label.x, label.y + 70})
wait_for("CMDojo")
wait(0.5)
-- The dojo's help pages come first, once.
if find("CMTutorialSingleFunc") then
    tap("onButtonCloseForm")
    wait(0.5)
end
tap("onButtonStation")
wait_for("MStationDojo")
wait(0.5)
shot("dojo-slots")
assert(find("m_pSpriteDown"), "three slots scroll")

-- The first candidate onto the first slot.
local list = find("m_pListSamuri")
local first = {list.x - list.width / 2 + 70, list.y + list.height / 2 - 74}
local slots = find("m_pListDojo")
local slot = {slots.x - slots.width / 2 + 82, slots.y + slots.height / 2 - 88}
drag(first, slot, 0.6)
wait(1)
local trainee = state("city.dojo.props.0.sid")
assert(trainee and trainee ~= "", "the slot trains a samurai")
assert(state("samuri." .. trainee .. ".duty") == "dojo")
assert(find("0/4300"), "nothing gained yet")
local exp = state("samuri." .. trainee .. ".exp")
shot("dojo-training")

-- Half the stay later, half the experience.
server.advance(9001)
wait(1.5)
assert(find("2150/4300"), "half of the stay brings half")
assert(find("02:29:59") or find("02:29:58") or find("02:29:57"), "two hours and a half to go")
drag(slot, "m_pDroppableUnload", 0.6)
wait(1)
assert(state("city.dojo.props.0.sid") == "", "the slot is free again")
assert(state("samuri." .. trainee .. ".duty") == "")
-- It keeps what it gained by the time it left, a few seconds past the half.
local gained = state("samuri." .. trainee .. ".exp") - exp
assert(gained >= 2150 and gained <= 2160, "the samurai keeps what it gained: " .. gained)

-- A fourth slot, at the foot of the slots.
drag({slots.x, slots.y - 150}, {slots.x, slots.y + 250}, 0.5)
wait(1)
assert(find("900"), "the fourth slot costs 900")
shot("dojo-unlock-row")
local coin = state("user.coin")
tap("开修行位")
wait(1)
assert(state("city.dojo.garrison_num") == 4)
assert(state("user.coin") == coin - 900)
shot("dojo-unlocked")
tap("onButtonCloseForm")
wait(0.5)
assert(not find("MStationDojo"))
