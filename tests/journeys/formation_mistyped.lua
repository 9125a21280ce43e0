-- A save of the corps whose answer gives the leader a number for its template's id and the worn mark one
-- for its row's, as a mistyped answer can: the formation editor opens over the record with no picture and
-- no rarity frame for it, no bonus for the mark, and no warning.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)

-- The castle stands above its name, whatever the window's width.
local function open_editor()
    local castle = find("天守阁 Lv.20")
    tap({castle.x, castle.y + 100})
    wait_for("CMHQ")
    tap("onButtonOpenFormation")
    wait_for("MHqFormation")
    wait(1)
end
open_editor()
local leader = state("corp.leader")
server.arrange("hq.set_lineup", "samuri." .. leader .. ".sid", "1001")
-- The same answer gives the worn mark a number for its row's id: the editor adds nothing for it.
local mark = state("use_family_mark")
assert(mark and mark ~= "", "the veteran wears a mark")
server.arrange("hq.set_lineup", "family." .. mark .. ".family_mark_id", "107")
-- The fifth spot's samurai taken off, so that closing saves the corps. The spots stand in rows of three
-- on the editor's window, which stays centred however wide the screen is.
local spots = find("m_pMenuSpots")
drag({spots.x - spots.width / 2 + 216, spots.y - spots.height / 2 + 364}, "m_pDroppable", 0.6)
wait(0.5)
tap("onButtonClose")
wait(1.5)
assert(not find("MHqFormation"), "the saved corps closes the editor")
assert(state("samuri." .. leader .. ".sid") == 1001, "the answer brought the number")
assert(state("family." .. mark .. ".family_mark_id") == 107, "the answer brought the mark's number")
open_editor()
shot("formation-mistyped")
-- The panel's further pages, the worn mark's among them.
tap("onButtonSkillRight")
wait(0.3)
tap("onButtonSkillRight")
wait(0.3)
tap("onButtonClose")
wait(1)
