-- The title's options: the volumes, the help pages and the about page; then Start leads into the login.
launch{}
wait_for("onStartClicked", 30)
-- The buttons come when the opening has played.
wait(2.5)

tap("onOptionClicked")
wait_for("OptionsLayer")
wait(0.4)
shot("title-options")

-- The volumes are heard at once, and kept only when the page closes.
tap("onButtonOption")
wait_for("VolumnLayer")
wait(0.4)
shot("title-volume")
local music = find("m_pSpriteSliderMusic")
drag({music.x + 140, music.y}, {music.x - 40, music.y}, 0.3)
assert(setting("background_music_volumn") == nil, "not kept before the page closes")
tap("onButtonCloseForm")
wait(0.3)
local kept = setting("background_music_volumn")
assert(kept and kept < 0.7, "the music volume is kept when the page closes")

-- Help turns its pages; the first has no page before it.
tap("onButtonHelp")
wait_for("HelpLayer")
wait(0.3)
shot("title-help")
local first = find("m_pLabelDesc").text
tap("onButtonNext")
assert(find("m_pLabelDesc").text ~= first)
tap("onButtonPrevious")
assert(find("m_pLabelDesc").text == first)
tap("onButtonCloseForm")
wait(0.3)
assert(not find("HelpLayer"))

tap("onButtonAbout")
wait_for("AboutLayer")
wait(0.3)
shot("title-about")
tap("onButtonCloseForm")
wait(0.3)

tap("onButtonClose")
wait(0.8)
assert(not find("OptionsLayer"))

-- Start asks whether a visitor may play, and the way in is offered.
tap("onStartClicked")
wait_for("LoginStyleLayer", 10)
wait(0.6)
shot("title-login-style")
