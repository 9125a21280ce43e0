-- The formation editor: samurai change places on the spots by a drag, one is taken off again, and
-- closing the editor saves the corps in one request.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)

-- The castle stands above its name, whatever the window's width.
local function open_castle()
    local label = find("天守阁 Lv.20")
    tap({label.x, label.y + 100})
    wait_for("CMHQ")
end

local function open_editor()
    open_castle()
    tap("onButtonOpenFormation")
    wait_for("MHqFormation")
    wait(1)
end
open_editor()
shot("formation")

-- The leader has no fourth skill, so the panel's toggle shows the family mark in use in place of the
-- skills and the formations, and then the skills again.
assert(find("m_pLabelSkillTitle").text == "武将技能")
tap("onButtonSkillRight")
wait(0.3)
assert(find("m_pLabelSkillTitle").text == "羁绊技能")
assert(find("m_pNodeFamily") and not find("m_pLabelSkill1") and not find("m_pVListFormation"),
       "the mark's view")
shot("formation-mark")
tap("onButtonSkillRight")
wait(0.3)
assert(find("m_pLabelSkillTitle").text == "武将技能", "back to the first skills")
assert(find("m_pLabelSkill1") and find("m_pVListFormation") and not find("m_pNodeFamily"))

-- Opening and closing without a change sends nothing.
local sent = #requests()
tap("onButtonClose")
wait(1)
assert(not find("MHqFormation"))
assert(#requests() == sent, "nothing changed, nothing sent")

open_editor()
-- The spots stand in rows of three on the editor's window, which stays centred however wide the
-- screen is. The leader stands on the fourth spot; others stand on the fifth and the seventh.
local function spot(number)
    local spots = find("m_pMenuSpots")
    local column, row = (number - 1) % 3, math.floor((number - 1) / 3)
    return {spots.x - spots.width / 2 + 110 + 106 * column, spots.y - spots.height / 2 + 470 - 106 * row}
end
local spot4, spot5, spot7 = spot(4), spot(5), spot(7)
local leader, fifth, seventh = state("corp.4"), state("corp.5"), state("corp.7")
assert(state("corp.leader") == leader and fifth ~= "" and seventh ~= "")
-- The seventh spot's samurai swaps with the leader's; the leader stays who it was.
drag(spot7, spot4, 0.6)
wait(0.5)
shot("formation-swapped")
-- The leader cannot be taken off; the fifth spot's samurai can.
drag(spot7, "m_pDroppable", 0.6)
wait(0.5)
drag(spot5, "m_pDroppable", 0.6)
wait(0.5)
shot("formation-taken-off")
tap("onButtonClose")
wait(1.5)
assert(not find("MHqFormation"), "the saved corps closes the editor")
assert(state("corp.4") == seventh, "spot 4: " .. tostring(state("corp.4")))
assert(state("corp.5") == "", "spot 5 is empty: " .. tostring(state("corp.5")))
assert(state("corp.7") == leader, "the leader moved to spot 7")
assert(state("corp.leader") == leader)
local last = requests()[#requests()]
assert(last:find('"hq.set_lineup","2001"', 1, true), last)
