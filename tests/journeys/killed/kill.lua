-- What the journeys that kill the game share.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "../common/roads.lua")

--- Kills the game at once with SIGKILL, as the system kills an application: nothing is flushed or closed.
function kill_game()
    -- The shell that os.execute starts is a child of the game.
    os.execute("kill -KILL $PPID")
    wait(5)
    error("the game outlived SIGKILL")
end

--- Keeps values for a later journey in the same folder: numbers, booleans and texts, by name.
function keep_notes(notes)
    local out = assert(io.open(assert(os.getenv("JOURNEY_NOTES"), "JOURNEY_NOTES is not set"), "wb"))
    out:write("return {\n")
    for key, value in pairs(notes) do
        out:write(string.format("  [%q] = %s,\n", key, type(value) == "string" and string.format("%q", value)
                                                       or tostring(value)))
    end
    out:write("}\n")
    out:close()
end

function read_notes()
    return dofile(assert(os.getenv("JOURNEY_NOTES"), "JOURNEY_NOTES is not set"))
end

--- Runs frames one by one until the test holds.
function frames_until(test, what, seconds)
    for _ = 1, (seconds or 30) * 60 do
        if test() then return end
        wait(1 / 60)
    end
    error(what .. " did not come")
end

--- From the town, the statue's menu and its way into the country war's page.
function to_country_war()
    wait_for("CityCore")
    wait(1)
    open_menu("menu_building_statue.ccbi")
    wait_for("CMStatue")
    wait(0.5)
    tap("onButtonArena")
    wait_for("CMStatueArenaMain", 15)
    wait(2)
end
