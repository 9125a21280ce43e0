-- Played after name_entry.lua in the same folder: the name taken there is the player's on the next launch,
-- and the town asks for none.
launch{at="city"}
wait_for("CityCore")
wait(1)
local name = state("user.username")
assert(type(name) == "string" and #name >= 6, "the name is kept: " .. tostring(name))
assert(not find("HudNameEntry"), "a player with a name is not asked for one")
assert(find("m_pLabelUsername").text == name, "the bar shows the name")
shot("name-kept")
