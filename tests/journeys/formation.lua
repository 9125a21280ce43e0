-- The formation editor: samurai change places on the spots by a drag, a newcomer from the list takes an
-- empty spot, one is taken off again, and closing the editor saves the corps in one request.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)

-- A samurai with nothing to do comes to town with the levy.
server.advance(1900)
server.arrange("barrack.collect", "samuri.1a0000000000000000000009",
    '{"sid": "1004", "tid": "1", "lv": 50, "exp": 0, "hp": 900, "mhp": 900, "atk": 100, "def": 60, "led": 55, "pow": 60, "int": 40, "arm": {}, "duty": "", "is_locked": 0, "promotion": 0}')
local barrack = find("兵营 Lv.20")
tap({barrack.x, barrack.y + 70})
wait_for("CMBarrack")
tap("onButtonFreeArmy")
wait(1)
tap("onButtonCloseForm")
wait(0.5)

local function open_editor()
    tap({568, 430})
    wait_for("CMHQ")
    tap("onButtonOpenFormation")
    wait_for("MHqFormation")
    wait(1)
end
open_editor()
shot("formation")

-- Opening and closing without a change sends nothing.
local sent = #requests()
tap("onButtonClose")
wait(1)
assert(not find("MHqFormation"))
assert(#requests() == sent, "nothing changed, nothing sent")

open_editor()
-- The spots of the top row, where the veteran's three samurai stand.
local spot1, spot2, spot3 = {218, 490}, {324, 490}, {430, 490}
-- The third spot's samurai swaps with the leader's; the leader stays who it was.
drag(spot3, spot1, 0.6)
wait(0.5)
shot("formation-swapped")
-- The leader cannot be taken off; the second spot's samurai can.
drag(spot3, "m_pDroppable", 0.6)
wait(0.5)
drag(spot2, "m_pDroppable", 0.6)
wait(0.5)
shot("formation-taken-off")
assert(find("Lv.50"), "the idle samurai waits in the list")
tap("onButtonClose")
wait(1.5)
assert(not find("MHqFormation"), "the saved corps closes the editor")
assert(state("corp.1") == "1a0000000000000000000003", "spot 1: " .. tostring(state("corp.1")))
assert(state("corp.2") == "", "spot 2 is empty: " .. tostring(state("corp.2")))
assert(state("corp.3") == "1a0000000000000000000001", "the leader moved to spot 3")
assert(state("corp.leader") == "1a0000000000000000000001")
local last = requests()[#requests()]
assert(last:find('"hq.set_lineup","2001"', 1, true), last)
