-- A save of the corps whose answer gives the leader a number for its template's id, as a mistyped answer
-- can: the formation editor opens over the record with no picture and no rarity frame for it, and no
-- warning.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)

local function open_editor()
    tap({568, 430})
    wait_for("CMHQ")
    tap("onButtonOpenFormation")
    wait_for("MHqFormation")
    wait(1)
end
open_editor()
local leader = state("corp.leader")
server.arrange("hq.set_lineup", "samuri." .. leader .. ".sid", "1001")
-- The fifth spot's samurai taken off, so that closing saves the corps.
drag({324, 384}, "m_pDroppable", 0.6)
wait(0.5)
tap("onButtonClose")
wait(1.5)
assert(not find("MHqFormation"), "the saved corps closes the editor")
assert(state("samuri." .. leader .. ".sid") == 1001, "the answer brought the number")
open_editor()
shot("formation-mistyped")
tap("onButtonClose")
wait(1)
