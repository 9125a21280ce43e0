-- The first minutes of a new player, as the README tells them, and the README's pictures on the way:
-- from the start picture through the name, the first stage and its battle to the draw of its reward.
-- docs/pictures.sh plays it at 1136x640 and turns the pictures into the JPEG files beside it.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "../tests/journeys/common/roads.lua")
-- The pictures are of the town, a stage and its battle, which the first-run tutorial also leads to; the
-- tutorial's own pictures come from tests/journeys/tutorial.lua.
server.arrange("player.init", "tutorial.tutorial", "11")
launch{profile="new"}
wait_for("StoryScene", 5)
assert(find("全部跳过>>"), "the story can be skipped")
tap("全部跳过>>")
wait_for("onStartClicked", 10)
assert(find("开始游戏") and find("设置"), "the title offers the start and the settings")
wait(2)
tap("onStartClicked")

wait_for("onButtonLoginVisitor", 10)
assert(find("游客进入") and find("账号登录"), "a player comes in as a visitor or with an account")
tap("游客进入")
wait_for("ServerListLayer", 10)
assert(find("推荐服务器:"), "the server list recommends one")
tap("樱之町")
wait_for("UpgradeLayer", 10)

-- A new player names the lord first; the die draws a name.
wait_for("CityScene", 30)
-- The choice between the temple and the shrine can wait.
for _ = 1, 100 do
    if find("MHqChooseTech") or find("主公尊号") then break end
    wait(0.1)
end
if find("MHqChooseTech") then
    -- Its page of help comes first.
    while find("CMTutorialSingleFunc") do
        tap("onButtonCloseForm")
        wait(0.3)
    end
    tap("onButtonClose")
    wait(0.5)
end
wait_for("主公尊号", 10)
tap("onButtonDice")
wait(1)
tap("就用此名")
wait(2)
assert(not find("HudNameEntry"), "the name is taken")
wait(2)
shot("readme-town")

tap("onButtonLevel")
wait_for("CMLevelList", 10)
wait(0.5)
tap("第一章 尾张起兵")
wait_for("CMLevelMain", 10)
wait(1)
tap("MenuItemSprite")
wait_for("CMStart", 10)
assert(find("山道伏兵") and find("足轻长枪"), "the card names the stage and its reward")
wait(0.5)
shot("readme-stage")
tap("出征")
talk_to_battle()
assert(find("二倍速") and find("跳过"), "a battle can be sped up or skipped")
wait_for("BMResult", 240)
wait(1.5)
assert(find("确定"), "the result is confirmed")
shot("readme-result")
tap("确定")
wait_for("MRewards", 10)
wait(0.5)
assert(find("战利品") and find("抽取"), "the reward is drawn from the stage's spoils")
tap("抽取")
wait(0.8)
tap("停！")
wait_for("恭喜获得", 20)
wait(0.6)
assert(find("足轻长枪"), "the first stage's award is the spear")
tap("收下")
wait(0.5)
assert(not find("MRewards"), "the draw closes once the award is taken")
assert(state("instance_attack_list.1.team_info.101.star") > 0, "the first stage is won")
