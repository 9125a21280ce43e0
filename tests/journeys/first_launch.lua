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
