-- A new lord raises the headquarters: the menu closes on a green message, the town grows a building,
-- and the reopened menu counts the works down and offers the speed-up.
-- A lord who has been through the first-run tutorial.
server.arrange("player.init", "tutorial.tutorial", "11")
launch{profile="new", at="city"}
wait_for("CityCore")
wait_for("HudNameEntry")
tap("onButtonDice")
wait(1)
tap("onButtonOK")
wait(1.5)

tap({568, 430})
wait_for("CMHQ")
wait(0.6)
shot("hq-new")
assert(find("m_pLabelLevel").text == "1")
assert(find("m_pLabelUpgradeCost").text == "500", "the second level costs " .. find("m_pLabelUpgradeCost").text)
assert(find("m_pLabelMaxCoin").text == "7500" and find("m_pLabelMaxPopulation").text == "80")
assert(not find("m_pMenuFamilyMark"), "the family marks wait for level 20")

tap("onButtonOpenUpgrade")
wait_for("天守阁升至二级，武士馆落成！")
assert(not find("CMHQ"), "the upgrade closes the menu")
assert(state("city.hq.lv") == 2 and state("user.coin") == 2500)
assert(state("city.samuri.lv") == 1, "the second level builds the samurai base")
-- Neither temple nor church stands yet, so the choice comes up; it can wait.
wait_for("MHqChooseTech")
shot("hq-upgraded")
-- The help of the two branches comes over the choice.
wait_for("CMTutorialSingleFunc")
while find("CMTutorialSingleFunc") do
    tap("onButtonCloseForm")
    wait(0.3)
end
tap("onButtonClose")
wait(0.5)

tap({568, 430})
wait_for("CMHQ")
wait(1.2)
assert(find("m_pLabelLevel").text == "2")
assert(find("m_pNodeAccelerate"), "the works are under way")
assert(not find("m_pNodeUpgradeCost"))
local left = find("m_pLabelUpgradeCooldown").text
assert(left:find("^00:0[34]:%d%d$"), "four minutes of works: " .. left)
wait(2)
assert(find("m_pLabelUpgradeCooldown").text ~= left, "the time left counts down")
shot("hq-upgrading")
tap("onButtonOpenUpgrade")
wait_for("MAccelerate")
assert(find("CMHQ"), "the menu stays under the speed-up")
shot("hq-speedup")
