-- After the tutorial's last save, a start of the game shows it no more.
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or ""
dofile(here .. "kill.lua")

launch{profile="new", at="city"}
wait(3)
assert(state("tutorial.tutorial") == 11, "the tutorial is finished")
assert(not find("CMTutorial"), "no tutorial shows")
shot("tutorial-resumed-finished")
