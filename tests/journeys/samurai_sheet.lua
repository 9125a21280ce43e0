-- The detail sheet over the roster steps through the roster's order; closed, it hands the roster back,
-- which takes taps again. The roster opens over the campaign's map as over the town.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
tap("onButtonSamuri")
wait_for("MSamuriList")
tap("onButtonOrderRare")
tap("onButtonDescending")
wait(0.3)
tap("onButtonSamuriInfo")
wait_for("MSamuriInfo")
wait(0.3)
shot("samurai-sheet")
local first = find("m_pLabelName").text
-- A samurai at full strength fills the whole bar under its figures.
local hp, max = find("m_pLabelHP").text:match("(%d+)/(%d+)")
if hp == max then
    local bar = find("m_pLayerHp")
    assert(bar.width >= 231, "a full bar is " .. bar.width .. " of 232 wide")
end
assert(not find("onButtonPrevious"), "the first row has no previous")
tap("onButtonNext")
assert(find("onButtonPrevious"), "the second row has a previous")
local second = find("m_pLabelName").text
if find("m_pButtonKillRight") then
    tap("m_pButtonKillRight")
    assert(find("m_pLabelSkillTitle").text == "羁绊技能")
    shot("samurai-sheet-link")
end
tap("onButtonPrevious")
assert(find("m_pLabelName").text == first, first .. " again, not " .. second)
tap("onButtonCloseForm")
wait_for("MSamuriList")
wait(0.3)
tap("onButtonOrderLevel")
wait(0.2)
assert(find("m_pSpriteOrderLevel") and not find("m_pSpriteOrderRare"), "the roster takes taps again")
tap("onButtonCloseForm")
wait(0.3)
assert(not find("MSamuriList"))

open_level_list()
enter_level("第一章 尾张起兵")
if not find("onButtonSamuri") then
    tap("onButtonScroll")
    wait(0.6)
end
tap("onButtonSamuri")
wait_for("MSamuriList")
wait(0.3)
shot("samurai-roster-campaign")
tap("onButtonSamuriInfo")
wait_for("MSamuriInfo")
tap("onButtonCloseForm")
wait_for("MSamuriList")
tap("onButtonCloseForm")
wait(0.3)
assert(not find("MSamuriList"))
assert(find("第一章 尾张起兵"), "back on the map")
