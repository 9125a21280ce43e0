-- One start of a new lord's tutorial: the town resumes it where the server last saved it, the lord plays
-- on until the next save, and the game is killed at once. Played again and again in one data folder, it
-- goes through every saved value; the last start ends the tutorial.
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or ""
dofile(here .. "kill.lua")
dofile(here .. "../common/tutorial.lua")

launch{profile="new", at="city"}
local progress = state("tutorial.tutorial")
tutorial_prefix("tutorial-resumed-" .. progress)
if progress == 0 then
    wait_for("HudNameEntry")
    tap("onButtonDice")
    wait(1)
    tap("onButtonOK")
end
-- What the start shows: the overlay, the store in its gold-draw guide, or the campaign's map.
if progress == 1 then
    wait_for("CMStore")
    assert(find("CMStore") and find("CMTutorial"), "the store opens for the gold draw, with the tutorial over it")
elseif progress == 4 then
    wait_for("CMLevelMain", 20)
end
tutorial_part(progress)
if progress < 10 then kill_game() end
