-- Played after first_launch.lua in the same folder: the same version starts without its story.
launch{}
wait(0.3)
assert(find("SplashScene"))
wait_for("TitleLayer", 5)
assert(not find("StoryScene"), "the story is told once a version")
wait(2)
shot("title-again")
