-- The friend list: a request accepted moves behind the other requests, and a friend helped shows the
-- splash and keeps the helped mark.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
-- The social button stands on the menu bar's second page.
menu_bar_second_page()
-- The list's help has been read; it comes back once the server forgets that (checked at the end).
server.arrange("friends.get_friends_info", "tutorial.friendlist", "0")
tap("onButtonSocial")
wait_for("CMFriendList")
wait(3)
shot("friends-list")
assert(not find("CMTutorialSingleFunc"), "help that was read is not shown again")

-- The veteran has three requests waiting, listed first; the first is chosen, and its button accepts.
assert(find("_labelButtonHelp").text == "接受", "a request received is accepted with the help button")
local function rowY(name) return find(name).y end
assert(rowY("岛左近卫") > rowY("北辰一刀") and rowY("北辰一刀") > rowY("白鹭城主"), "requests in reply order")
assert(rowY("白鹭城主") > rowY("赤备大将"), "the requests come before the friends")

tap("onButtonHelp")
wait_for("NUIAlertView")
shot("friends-accept")
tap("onButtonOk")
wait_for("已结为好友。")
tap("m_pMenuItemButtonOK")
wait(3)
shot("friends-accepted")
assert(rowY("北辰一刀") > rowY("白鹭城主") and rowY("白鹭城主") > rowY("岛左近卫"),
       "the new friend moves behind the requests still waiting")
assert(rowY("岛左近卫") > rowY("赤备大将"), "and leads the friends")

-- A new friend can be helped at once: it costs 500 coins and leaves the helped mark.
local coin = state("user.coin")
tap("岛左近卫")
wait(0.3)
assert(find("_labelButtonHelp").text == "助力", "a friend is helped with the help button")
tap("onButtonHelp")
wait_for("助力成功，好友的城下町又热闹了几分。")
shot("friends-helped")
assert(state("user.coin") == coin - 500, "a help costs 500 coins")
wait(0.5)
-- The helped mark stands on the friend's row once the splash has faded.
wait(5)
shot("friends-helped-mark")

-- The button is off now: a second tap sends nothing.
local sent = #requests()
tap("onButtonHelp")
wait(0.5)
assert(#requests() == sent and state("user.coin") == coin - 500, "a friend is helped once")

tap("onButtonCloseView")
wait(0.5)
assert(not find("CMFriendList"), "the close button closes the list")

-- Help not read yet opens with the list, in the list's own place on the town.
tap("onButtonSocial")
wait_for("CMTutorialSingleFunc")
wait(0.5)
shot("friends-help")
local help = find("CMTutorialSingleFunc")
assert(help.z == 1000 and help.tag == 1000, "the help lies at z order and tag 1000, found " .. help.z .. "/" .. help.tag)
assert(find("CMFriendList"), "the list opens beneath its help")
