-- The veteran's town: every built building stands with its name and level.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)
shot("city-town")
assert(find("天守阁 Lv.20"), "the castle shows its level")
local s = stats()
print("draw calls", s.draw_calls)
