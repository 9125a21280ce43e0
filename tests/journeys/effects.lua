-- An effect plays over the kit sampler and clears itself away when it has run.
launch{page="kit"}
wait_for("KitSampler")
tap("庆功")
wait(0.2)
shot("effect-rising")
wait(0.3)
shot("effect-peak")
wait(0.5)
shot("effect-fading")
wait(1)
assert(not find("HierarchiesSprite"), "the effect has ended")
