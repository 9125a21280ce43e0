-- A new player draws a name, confirms it and keeps it.
-- The town's entry chain opens the name entry by itself, and the bar shows the name once it is taken.
launch{profile="new", at="city"}
wait_for("CityCore")
wait_for("HudNameEntry")
wait(0.3)
shot("name-entry")

tap("onButtonOK")
wait_for("请先写下主公的名号。")
shot("name-entry-empty")
tap("m_pMenuItemButtonOK")
wait(0.3)

tap("onButtonDice")
wait(1)
local drawn = find("_labelName") == nil
shot("name-entry-drawn")
tap("onButtonOK")
wait(1)
assert(not find("HudNameEntry"), "the accepted name closes the popup")
local name = state("user.username")
assert(type(name) == "string" and #name >= 6, "the name is kept: " .. tostring(name))
local sent = false
for _, request in ipairs(requests()) do
    if request:find("player.set_user_name", 1, true) and request:find(name, 1, true) then sent = true end
end
assert(sent, "the drawn name went to the server")
assert(find("m_pLabelUsername").text == name, "the bar shows the new name")
shot("name-entry-on-bar")
