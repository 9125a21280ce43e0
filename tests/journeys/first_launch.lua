-- A fresh install: the start picture, the story told once, and then the title.
launch{}
wait(0.3)
assert(find("SplashScene"), "the game opens on the start picture")
shot("splash")

wait_for("StoryScene", 5)
wait(1)
shot("story")
assert(find("全部跳过>>"), "the story can be skipped")

-- The story tells its pages one after another; the last leads to the title.
wait_for("TitleLayer", 20)
assert(not find("StoryScene"))
wait_for("onStartClicked", 5)
wait(2)
shot("title")
assert(setting("showstory_" .. find("_labelVersion").text) == true, "the story is not told again")

-- A visitor's way in: the server recommended first, the update, and the player's state from the server.
tap("onStartClicked")
wait_for("onButtonLoginVisitor", 10)
wait(0.5)
shot("login-style")
tap("onButtonLoginVisitor")
wait_for("ServerListLayer", 10)
wait(0.5)
shot("server-list")
assert(find("推荐服务器:"), "a first login recommends a server")
tap("樱之町")
wait_for("UpgradeLayer", 10)
wait(0.2)
shot("update")
-- The way back keeps to the window's top right corner, however wide the window is: the figure stands in
-- its middle.
local back, middle = find("onButtonCancel"), find("m_pLabelProgress")
assert(2 * middle.x - (back.x + back.width / 2) < 40, "the back button stands by the window's right edge")
wait_for("CityScene", 30)
assert(state("city.hq.lv") == 1, "the town's state comes from the server")
assert(setting("sever_id_last_used") == 1, "the server is remembered")
assert(data_file("hot_update_file.json"), "the resource list in place is kept")
