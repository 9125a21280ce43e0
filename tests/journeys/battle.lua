-- A battle of nine against nine, fought by the practice server and replayed to its result.
launch{page="kit"}
wait_for("KitSampler")
battle{seed="7"}
wait_for("BMMain", 10)
wait(3)
shot("battle-opening")
local drawn = stats()
print("draw calls " .. drawn.draw_calls)
assert(drawn.draw_calls <= 100, "a full field takes " .. drawn.draw_calls .. " draw calls")
wait(2)
shot("battle-fight-1")
wait(1.5)
shot("battle-fight-2")
wait(2.5)
shot("battle-fight-3")
wait_for("BMResult", 240)
wait(1.5)
shot("battle-result")
