-- The friend search: today's rivals at first, then a player found by name, asked to be a friend; the list
-- shows the request sent once the search closes.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
-- The social button stands on the menu bar's second page.
menu_bar_second_page()
tap("onButtonSocial")
wait_for("CMFriendList")
wait(1)
tap("onButtonAdd")
wait_for("MFriendResult")
wait(1)
shot("friend-search-rivals")
assert(find("岛津义久") and find("onButtonUserAdd"), "today's rivals are listed with a button to ask them")

-- A rival who is already a friend, or already asked, is refused with the code the page tells apart.
server.reply("friends.send", '{"result": 0, "data": 9001, "err": 9001}')
tap("onButtonUserAdd")
wait_for("你们已是好友，或请求正在等候回复。")
shot("friend-search-refused")
tap("m_pMenuItemButtonOK")
wait(0.3)
assert(find("onButtonUserAdd"), "a refused row keeps its button")

type_text("YKNativeTextField", "明智光影")
tap("onButtonConfirm")
wait_for("Lv. 10")
wait(0.5)
assert(find("明智光影") and not find("岛津义久"), "the search shows the player found in place of the rivals")
tap("onButtonUserAdd")
wait_for("已发请求")
shot("friend-search-sent")
assert(not find("onButtonUserAdd"), "the row shows the request sent in place of its button")

-- Asking again is refused by the server, which the page says in its own words.
tap("onButtonConfirm")
wait(1)
assert(find("已发请求"), "a second search shows the request sent")

tap("onButtonCloseView")
wait(3)
assert(not find("MFriendResult"), "the search closes")
-- Requests sent come last: the list is scrolled to its end.
local list = find("_tagTable")
for _ = 1, 3 do
    drag({list.x, list.y - list.height / 2 + 20}, {list.x, list.y + list.height / 2 - 20}, 0.3)
    wait(0.8)
end
local asked = find("明智光影")
assert(asked, "the friend list, reloaded, lists the player asked")
shot("friend-search-listed")
