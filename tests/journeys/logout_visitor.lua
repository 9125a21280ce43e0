-- A visitor who has not bound the town to an address is asked before logging out, since the town belongs
-- to this device alone; a bound player leaves at once (bind_and_return.lua).
launch{at="city"}
open_menu("menu_options.ccbi")
wait_for("CMOptions")
wait(0.3)
tap("onButtonLogout")
wait_for("NUIAlertView", 5)
wait(0.3)
shot("logout-visitor-question")
assert(find("游客") and find("绑定"), "the question says that the visitor's town is not bound")
tap("onButtonCancel")
wait(0.5)
assert(find("CMOptions") and not find("TitleLayer"), "staying keeps the town and its options")

tap("onButtonLogout")
wait_for("NUIAlertView", 5)
tap("onButtonOk")
wait_for("TitleLayer", 20)
