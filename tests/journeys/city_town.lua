-- The veteran's town with its menu bar: every built building with its name and level, in few draw calls.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)
shot("city-town")
assert(find("天守阁 Lv.20"), "the castle shows its level")
assert(not find("神社"), "the branch not chosen stays unbuilt")
local calls = stats().draw_calls
assert(calls <= 80, "the town takes " .. calls .. " draw calls")
