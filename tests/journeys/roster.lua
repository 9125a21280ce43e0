-- The sampler's roster: a list whose rows have buttons, and slots to drag crests between.
launch{page="kit"}
wait_for("KitSampler")
tap("布阵")
wait_for("真田幸村")
assert(find("m_pLabelNews").text == "已布阵：先锋、中军")
assert(not find("山本勘助"), "a row out of view is not built yet")
shot("kit-roster")

-- The button of the first row: on the right of the row, level with the name.
local function summon_beside(name)
    local label = find(name)
    tap({label.x + 220 - label.width / 2, label.y - 10})
end

summon_beside("真田幸村")
assert(find("m_pLabelNews").text == "真田幸村已奉召来到帐前")

-- A drag that starts on a button scrolls the list and presses nothing.
local list = find("m_pListRoster")
local first = find("真田幸村")
drag({first.x + 220 - first.width / 2, first.y - 10}, {first.x + 220, first.y + 260}, 0.6)
wait(0.8)
assert(find("m_pLabelNews").text == "真田幸村已奉召来到帐前", "the drag pressed a button")
local last = find("山本勘助")
assert(last, "the list did not scroll to its end")
assert(last.y > list.y - list.height / 2 and last.y < list.y + list.height / 2)
summon_beside("山本勘助")
assert(find("m_pLabelNews").text == "山本勘助已奉召来到帐前")
shot("kit-roster-end")

-- The vanguard's crest goes to the left wing.
local vanguard, left = find("先锋"), find("左翼")
drag({vanguard.x, vanguard.y + 50}, {left.x, left.y + 50}, 0.5)
wait(0.2)
assert(find("m_pLabelNews").text == "已布阵：中军、左翼")

-- A crest dropped on no slot goes home.
local centre = find("中军")
drag({centre.x, centre.y + 50}, {vanguard.x + 400, vanguard.y + 300}, 0.5)
wait(0.2)
assert(find("m_pLabelNews").text == "已布阵：中军、左翼")
shot("kit-formation")
