-- A samurai stationed in the barrack makes the free levy larger: the bonus shows on the menu and the
-- next levy brings that many troops.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)
local function open_barrack()
    local label = find("兵营 Lv.20")
    tap({label.x, label.y + 70})
    wait_for("CMBarrack")
    wait(0.5)
end

-- The levy falls due; with it a samurai who has nothing to do arrives in the town.
server.advance(1900)
server.arrange("barrack.collect", "samuri.1a0000000000000000000009",
    '{"sid": "1004", "tid": "1", "lv": 50, "exp": 0, "hp": 900, "mhp": 900, "atk": 100, "def": 60, "arm": {}, "duty": "", "is_locked": 0, "promotion": 0}')
open_barrack()
assert(find("m_pLabelFreeArmyQuantity").text == "65(65)", "nobody is stationed: " .. find("m_pLabelFreeArmyQuantity").text)
shot("barrack")
tap("onButtonFreeArmy")
wait_for("征得兵员65名。")
assert(state("user.population") == 465)
assert(not find("m_pLabelCooldown").text:find("^00:00"), "the next levy is half an hour away")

tap("onButtonStation")
wait_for("MStation")
wait(0.5)
shot("barrack-garrison")
local cell = find("Lv.50")
assert(cell, "the idle samurai is a candidate")
drag({cell.x, cell.y + 60}, "m_pDroppable", 0.6)
wait(0.5)
assert(find("m_pLabelLevel").text == "Lv.50")
assert(find("m_pLabelVal1").text == "+5%", "a level-50 samurai levies 5% more: " .. find("m_pLabelVal1").text)
shot("barrack-garrison-placed")
tap("onButtonStation")
wait(1)
assert(not find("MStation"), "the garrison closes once the server has it")
assert(state("city.barrack.props.0.sid") == "1a0000000000000000000009")
assert(state("samuri.1a0000000000000000000009.duty") == "barrack")

server.advance(1800)
open_barrack()
assert(find("m_pLabelFreeArmyQuantity").text == "65(69)", "the bonus shows: " .. find("m_pLabelFreeArmyQuantity").text)
assert(find("m_pMenuItemStationSamuri"), "the stationed samurai has its button")
tap("onButtonFreeArmy")
wait_for("征得兵员69名。")
assert(state("user.population") == 534)
shot("barrack-levied")

-- Troops bought on the slider: it starts at the most that room and coin allow.
tap("onButtonToggleBuyArmyInterface")
wait(0.3)
assert(find("m_pLabelBuyTroopersQuantity").text == "116", "room for 116 more: " .. find("m_pLabelBuyTroopersQuantity").text)
shot("barrack-buy")
tap("onButtonBuyArmy")
wait(1)
assert(state("user.population") == 650)
