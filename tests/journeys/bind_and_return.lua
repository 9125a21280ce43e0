-- A visitor binds the town to an address in the options, logs out, and logs in with that address to the
-- same town. The town's menu bar is not on the town yet, so the options open where it will put them.
local address, password = "tomoe@kiso.jp", "yoshinaka"

launch{at="city"}
local uid = state("user.uid")
assert(uid and uid ~= "", "the visitor has a player")

open_menu("menu_options.ccbi")
wait_for("CMOptions")
wait(0.3)
type_text("m_pLabelUsername", address)
type_text("m_pLabelPassword", password)
type_text("m_pLabelPasswordConfirm", password)
wait(0.2)
tap("onButtonBind")
wait_for("绑定成功！以后可以用这个邮箱和密码登录。")
tap("m_pMenuItemButtonOK")
wait(0.3)
assert(not find("CMOptions"), "the options close once the binding is confirmed")

open_menu("menu_options.ccbi")
wait_for("CMOptions")
wait(0.3)
tap("onButtonLogout")
wait_for("TitleLayer", 20)
wait_for("onStartClicked", 10)
wait(3)
tap("onStartClicked")

-- The bound device no longer offers a visitor: the account login comes, filled in.
wait_for("LoginLayer", 10)
wait(0.5)
assert(find(address), "the bound address is offered")
shot("bound-login")
tap("onButtonLogin")
wait_for("ServerListLayer", 10)
assert(find("上次登录服务器:"), "the last server is offered")
tap("樱之町")
wait_for("CityScene", 30)
assert(state("user.uid") == uid, "the account leads to the visitor's town, not to " .. tostring(state("user.uid")))
