-- The start after the kill: the player is still signed up, the fee was paid once, and the page offers
-- no second sign-up.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")
local notes = read_notes()
to_town("veteran")
assert(state("user.gold") == notes.gold, "the fee was paid once")
to_country_war()
assert(find("已报名"), "the sign-up survived the kill")
assert(find("m_pLabelJoin").text == "已报名", "no second sign-up is offered")
assert(state("user.gold") == notes.gold, "opening the page pays nothing")
shot("killed-country-war-after-restart")
