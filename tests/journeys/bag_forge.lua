-- The bag's forge button takes the chosen blade to the blacksmith's forge, which opens with it in its slot
-- and its price shown; the bag gives way to the forge.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)
tap("onButtonBag")
wait_for("CMBag")
tap("onButtonDisplayWeapon")
wait(0.5)
tap("铁匠的打刀")
wait(0.3)
shot("bag-weapon")
tap("onButtonProduce")
wait_for("MProduce")
wait(0.5)
shot("bag-forge")
assert(not find("CMBag"), "the bag gives way to the forge")
assert(find("m_pLabelProduceCost").text ~= "", "the forge prices the blade it was given")
assert(find("m_pLabelItemLevelCurr").text:find("^%d+>$"), "the blade's level shows: " .. find("m_pLabelItemLevelCurr").text)
