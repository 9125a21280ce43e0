-- Played after first_launch.lua in the same folder: the same version starts without its story, offers the
-- server played on last, and finds every file in place.
launch{}
wait(0.3)
assert(find("SplashScene"))
wait_for("TitleLayer", 5)
assert(not find("StoryScene"), "the story is told once a version")
wait(3)
shot("title-again")

tap("onStartClicked")
wait_for("onButtonLoginVisitor", 10)
tap("onButtonLoginVisitor")
wait_for("ServerListLayer", 10)
assert(find("上次登录服务器:"), "the server played on last is offered first")
wait(0.5)
shot("server-list-again")
tap("樱之町")
wait_for("UpgradeLayer", 10)
-- The file in transfer is named while it comes; nothing comes.
for _ = 1, 30 * 60 do
    if find("CityScene") then break end
    local transfer = find("m_pLabelText")
    assert(not transfer or transfer.text == "", "a file in place is downloaded again: " .. (transfer and transfer.text or ""))
    wait(1 / 60)
end
wait_for("CityScene", 30)
assert(state("city.hq.lv") == 1)
