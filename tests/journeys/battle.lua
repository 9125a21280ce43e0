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
-- The enemy's horseman and archers loose at the player's left flank, and their blow lands.
wait(6.8)
shot("battle-fight-1")
wait(0.3)
shot("battle-fight-2")
drawn = stats()
assert(drawn.draw_calls <= 100, "a field in the middle of a blow takes " .. drawn.draw_calls .. " draw calls")
-- The player's archers shoot two squads at once.
wait(6.4)
shot("battle-fight-3")
wait_for("BMResult", 240)
wait(1.5)
shot("battle-result")
