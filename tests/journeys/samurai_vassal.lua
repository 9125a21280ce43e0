-- The veteran seats a samurai on the first vassal position, sees its picture and the totals, and
-- refreshes its attribute for souls until it links with the top-grade defence beside it; the sheet of
-- the new vassal opens over the positions and hands them back.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")

menu_bar_second_page()
tap("onButtonVassal")
wait_for("MVassal")
wait(0.5)
shot("vassal")
-- The headquarters at 20 opens two positions; the second holds a top-grade defence and no samurai.
assert(find("防御+0"), "the second position shows its attribute without a vassal")
assert(find("(由周身防御11.5%转化)"))

-- Position 1 lies at the top of the ring, whose middle is left of the window's.
local menu = find("MVassal")
local function seat(index)
    local angle = math.rad(90 - 72 * index)
    return {menu.x - 160 + 175 * math.cos(angle), menu.y - 10 + 175 * math.sin(angle)}
end
tap(seat(0))
wait_for("MVassalList")
wait(0.3)
shot("vassal-chooser")
tap("onButtonOrderLevel")
tap("onButtonAscending")
wait(0.3)
tap("浪人剑客")
tap("onButtonSetVassal")
wait_for("MVassal")
wait(1)
shot("vassal-seated")
local ronin = "1a0000000000000000000010"
assert(state("vassal.pos.1.sid") == ronin, "浪人剑客 holds the first position")
assert(state("samuri." .. ronin .. ".duty") == "vassal")
assert(state("vassal.pos.1.id") ~= 1004 and state("vassal.pos.1.id") ~= 1008 and state("vassal.pos.1.id") ~= 1012,
       "a first seating draws no top grade")
local total = 0
for k = 1, 3 do total = total + state("vassal.addition." .. k) end
assert(total == state("vassal.pos.1.val"), "the totals add the one vassal's value")
assert(find("浪人剑客") == nil, "the chooser has gone")

-- Each refresh costs 300 souls; a top grade beside the top-grade defence links the two.
local linked = false
for _ = 1, 80 do
    local souls = state("user.sore")
    tap("onButtonSoul")
    wait(0.6)
    assert(state("user.sore") == souls - 300, "a refresh costs 300 souls")
    local id = state("vassal.pos.1.id")
    if id == 1004 or id == 1008 or id == 1012 then
        linked = true
        break
    end
end
assert(linked, "some refresh linked the first two positions")
wait(1.2)
shot("vassal-linking")
wait(2.5)
shot("vassal-linked")
assert(state("vassal.skill") == "[1]", "the link brings the vassal skill")
assert(find("家臣同心：相邻两位家臣皆为极品，全军士气大振。"))

-- A refresh now would break the link, so it asks first; cancelling costs nothing.
local souls = state("user.sore")
tap("onButtonSoul")
wait_for("NUIAlertView")
shot("vassal-break-question")
tap("onButtonCancel")
wait(0.3)
assert(state("user.sore") == souls)

tap("onButtonInfo")
wait_for("MSamuriInfo")
wait(0.3)
assert(find("m_pLabelName").text == "浪人剑客")
assert(not find("onButtonNext") and not find("onButtonPrevious"), "no list to step through")
tap("onButtonCloseForm")
wait_for("MVassal")
wait(0.3)
-- The positions take taps again: the second is selected.
tap(seat(1))
wait(0.3)
tap("onButtonCloseView")
wait(0.5)
assert(not find("MVassal"))
