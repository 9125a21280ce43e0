-- A new lord chooses once between the temple and the church: the choice offered after the headquarters'
-- upgrade builds the church, the temple stays unbuilt, and the server refuses a second choice.
-- A lord who has been through the first-run tutorial.
server.arrange("player.init", "tutorial.tutorial", "11")
launch{profile="new", at="city"}
wait_for("CityCore")
wait_for("HudNameEntry")
tap("onButtonDice")
wait(1)
tap("onButtonOK")
wait(1.5)
assert(state("city.temple.lv") == -1 and state("city.church.lv") == -1)
assert(not find("寺院 Lv.1") and not find("神社 Lv.1"))

tap({568, 430})
wait_for("CMHQ")
tap("onButtonOpenUpgrade")
wait_for("MHqChooseTech")
wait(0.5)
-- The help of the two branches comes over the choice.
wait_for("CMTutorialSingleFunc")
while find("CMTutorialSingleFunc") do
    tap("onButtonCloseForm")
    wait(0.3)
end
assert(find("m_pLabelInfo").text == "寺院：僧人研习攻伐之术，研究后全军攻击提升。")
tap("onButtonShowInfoChurch")
assert(find("m_pLabelInfo").text == "神社：神官研习守御之术，研究后全军防御提升。")
shot("branch-choice")
tap("onButtonChoose")
wait(1.5)
assert(not find("MHqChooseTech"))
assert(state("city.church.lv") == 1 and state("city.temple.lv") == -1)
local sent = requests()[#requests()]
assert(sent:find('["templechurch.set_templechurch_type","church"]', 1, true), sent)
wait(2)
assert(find("神社 Lv.1"), "the church stands in the town")
assert(not find("寺院 Lv.1"), "the temple stays unbuilt")
shot("branch-church")

-- The church's menu leads to its techniques, the church's own list, and one is researched there: the
-- request names the church.
local church = find("神社 Lv.1")
tap({church.x, church.y + 50})
wait_for("CMChurch", 5)
wait(0.5)
shot("church")
tap("onButtonTech")
wait_for("MTempleTech", 5)
wait(0.5)
assert(not find("CMChurch"), "the list takes the church menu's place")
assert(find("m_pLabelType").text == "神社祈愿")
assert(find("m_pLabelName").text == "[金刚]", "the church's first technique is chosen")
assert(find("m_pLabelLevelNext").text == "Lv.1" and find("m_pLabelCostCoin").text == "400")
shot("church-techniques")
server.arrange("templechurch.research", "user.kizuna", "20")
tap("onButtonUpgrade")
wait(1.5)
sent = requests()[#requests()]
assert(sent:find('["templechurch.research","church","4001"]', 1, true), sent)
assert(state("research.4001") == 1, "the church's technique is one level further")
assert(find("m_pLabelCooldown"), "the church rests after a research")
shot("church-resting")
tap("onButtonCloseForm")
wait(0.5)
assert(not find("MTempleTech") and not find("CMChurch"), "closing the list leaves the town bare")
