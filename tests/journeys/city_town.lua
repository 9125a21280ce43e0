-- The veteran's town with its menu bar: every built building with its name and level, in few draw calls.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)
shot("city-town")
assert(find("天守阁 Lv.20"), "the castle shows its level")
assert(not find("神社"), "the branch not chosen stays unbuilt")
local calls = stats().draw_calls
assert(calls <= 80, "the town takes " .. calls .. " draw calls")

-- The caption under a seal of the drawer is part of its button: a tap on 出阵 opens the levels.
local seal, caption = find("onButtonLevel"), find("出阵")
assert(caption.y < seal.y - seal.height / 2, "the caption lies under the seal")
tap("出阵")
wait_for("第一章 尾张起兵")
