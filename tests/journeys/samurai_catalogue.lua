-- The catalogue from the drawer's second page: what the veteran has collected shows its picture, new
-- entries are marked and looked at once, and the entry sheet counts what was got and what serves.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")

menu_bar_second_page()
tap("onButtonBook")
wait_for("CMIllustration")
wait(0.8)
shot("samurai-catalogue")
-- 20 templates in the book (丰臣秀吉's id is beyond it), each counted once however often it was got.
local collected = tonumber(find("m_pLabelStatistics").text:match("^(%d+)/20%(%d+%%%)$"))
assert(collected, find("m_pLabelStatistics").text)
assert(find("m_pLabelStatistics").text == collected .. "/20(" .. math.floor(collected * 100 / 20) .. "%)")
-- The book opens on the first page with a new entry; Next goes on to the others. 明智光秀 is new to
-- the veteran, on the second page.
for _ = 1, 3 do
    if find("明智光秀") then break end
    tap("m_pMenuItemNext")
    wait(0.8)
end
assert(find("明智光秀") and find("NO.20") and not find("NO.1"))
shot("samurai-catalogue-next")

tap("明智光秀")
wait_for("MIllustrationInfo")
wait(0.5)
shot("samurai-catalogue-entry")
assert(tonumber(find("m_plabelCntGot").text) >= 1 and tonumber(find("m_plabelCntOwn").text) >= 1)
assert(find("m_pLabelHistory").text:find("本能寺"))
local shown = requests()[#requests()]
assert(shown:find("samurai.samurai_collect_show", 1, true) and shown:find("1010", 1, true))
wait(0.5)
assert(state("samurai_collect.1010.is_show") == 0, "the entry is no longer new")
tap("onButtonCloseForm")
wait(0.3)
assert(not find("MIllustrationInfo"))
tap("明智光秀")
wait_for("MIllustrationInfo")
assert(requests()[#requests()] == shown, "an entry seen before asks nothing")
tap("onButtonCloseForm")
tap("onButtonCloseForm")
wait(0.3)
assert(not find("CMIllustration"))
