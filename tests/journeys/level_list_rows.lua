-- The level list's rows answer to the name of their handler, as a button of a scene file does.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("new")
open_level_list()
assert(find("onButtonSelected"), "a row is found by its handler")
tap("onButtonSelected")
wait(0.2)
if find("CMLevelList") then tap("onButtonSelected") end
wait_for("CMLevelMain")
