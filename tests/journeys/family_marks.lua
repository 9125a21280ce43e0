-- The family marks: the blacksmith composes a mark from its four pieces, the owned marks open from there,
-- the new mark goes into the furnace with another melted into it and rises after two seconds, and once
-- worshipped its effect heads the list when it opens again.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)

local function open_compose()
    local smithy = find("铁匠铺 Lv.20")
    assert(smithy, "the blacksmith is in view")
    tap({smithy.x, smithy.y + 70})
    wait_for("CMBlacksmith")
    tap("onButtonFamilyMark")
    wait_for("MFamilyMarkCompose")
    wait(0.5)
end

local function sent(text)
    for _, request in ipairs(requests()) do
        if request:find(text, 1, true) then
            return true
        end
    end
    return false
end

local function owned()
    local _, count = state("family"):gsub('"family_mark_id"', "")
    return count
end

-- Composing: the first mark of the table, with the pieces the veteran holds. The blacksmith stands at the
-- foot of the town.
drag({568, 150}, {568, 450}, 0.5)
wait(1)
open_compose()
shot("family-compose")
assert(find("m_pLabelName").text == "桔梗纹")
assert(state("family_collect.101.num") == 1)
tap("onButtonCompose")
wait(1)
shot("family-composed")
assert(sent('["family.merge_family_mark","101","all"]'), "the shown mark was composed")
assert(state("family_collect.101.num") == 2, "composed once more")
local made = "1f0000000000000000000008"
assert(state("family." .. made .. ".family_mark_id") == "101", "the new mark is owned")
assert(state("family_piece.510104") == nil, "the last of the fourth piece went into it")

-- The owned marks: the worshipped one first with its seal, then the new one.
tap("onButtonSmelt")
wait_for("MFamilyMarkList")
wait(0.5)
shot("family-list")
local list = find("m_pFamilyList")
local function row_at(i)
    return {list.x, list.y + list.height / 2 - 52 - 104 * i}
end
tap(row_at(1))
wait(0.2)
tap("onButtonMarkInfo")
wait_for("MFamilyMarkInfo")
wait(1.2)
shot("family-info")
assert(find("m_pLabelLevel").text == "1")
assert(find("m_pLabelProgress").text == "0/30", "level 1 spans thirty")
tap("onButtonCloseForm")
wait(0.5)

-- The furnace: the new mark takes the level-11 mark beside it.
tap("onButtonSmelt")
wait_for("MFamilyMarkSmelt")
wait(0.5)
assert(find("m_pLabelLevel").text == "1>>1")
local materials = find("m_pVListFamily")
tap({materials.x, materials.y + materials.height / 2 - 48})
wait(0.2)
assert(find("m_pLabelLevel").text == "1>>10", "the level-11 mark brings level 10: " .. find("m_pLabelLevel").text)
shot("family-smelt")
tap("onButtonHighSmelting")
wait_for("menu_familymark_smelt_alert.ccbi")
wait(0.3)
shot("family-smelt-confirm")
assert(find("100%"), "gold always takes")
assert(find("75"), "level 10 costs 75 gold")
local gold = state("user.gold")
local before = owned()
tap("onClientRequestSmelt")
wait(0.5)
assert(state("user.gold") == gold - 75)
assert(state("family." .. made .. ".level") == 10)
assert(owned() == before - 1, "the material melted away")
assert(find("m_pLabelLevel").text == "1>>10", "the furnace shows its old figures until it rebuilds")
wait(2)
assert(find("m_pLabelLevel").text == "10>>10", "the level rose: " .. find("m_pLabelLevel").text)
shot("family-smelted")

-- Worship, and the list that opens again heads with the effect.
tap("onButtonCloseForm")
wait_for("MFamilyMarkList")
wait(0.5)
list = find("m_pFamilyList")
tap(row_at(1))
wait(0.2)
tap("onButtonServe")
wait(1)
assert(state("use_family_mark") == made, "the new mark is worshipped")
assert(not find("MFamilyMarkList"), "worship closes the list")
open_compose()
tap("onButtonSmelt")
wait_for("MFamilyMarkList")
wait(0.5)
assert(find("m_pLabelEffect").text:find("兵力+200，攻击+60，防御+56", 1, true),
       "the worshipped mark's effect: " .. find("m_pLabelEffect").text)
shot("family-worshipped")

-- Back through compose to the book, which counts what was ever composed.
tap("onButtonCloseForm")
wait_for("MFamilyMarkCompose")
tap("onButtonFamilyMarkIllustration")
wait_for("MFamilyMarkIllustration")
wait(0.5)
assert(find("m_pLabelStatistics").text == "7/7(100%)")
shot("family-book")
tap("桔梗纹")
wait_for("MFamilyMarkIllustrationInfo")
assert(find("m_pLabelOwn").text == "2" and find("m_pLabelComposed").text == "2")
shot("family-book-sheet")
tap("onButtonCloseForm")
wait(0.3)
tap("onButtonCloseForm")
wait_for("MFamilyMarkCompose")
assert(find("m_pLabelName").text == "桔梗纹", "compose comes back on the first mark")
