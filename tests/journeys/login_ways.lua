-- The login forms have a way back, and an empty field is named before anything is sent, keeping what was
-- typed.
launch{}
wait_for("onStartClicked", 40)
wait(3)
tap("onStartClicked")
wait_for("LoginStyleLayer", 10)
wait(0.5)
shot("login-style")
tap("onButtonCloseForm")
wait(1)
assert(not find("LoginStyleLayer"), "the way in closes")
assert(find("onStartClicked"), "and the title's buttons are back")

tap("onStartClicked")
wait_for("onButtonLoginAccount", 10)
tap("onButtonLoginAccount")
wait_for("LoginLayer", 10)
wait(0.5)
shot("login-form")

-- Nothing typed: the form asks for the address first, and stays.
tap("onButtonLogin")
wait_for("NUIAlert", 5)
wait(0.3)
shot("login-empty")
assert(find("请输入邮箱。"), "an empty login asks for the address")
tap("m_pMenuItemButtonOK")
wait(0.3)
assert(find("登录账号"), "the form comes back")

-- A reset with no address asks, then says to fill it in, and the form comes back for it.
tap("onButtonForgotPassword")
wait_for("NUIAlertView", 5)
tap("onButtonOk")
wait_for("NUIAlert", 5)
wait(0.3)
shot("login-forgot-empty")
assert(find("请先填写注册时用的邮箱。"), "the reset asks for the address")
tap("m_pMenuItemButtonOK")
wait(0.3)
assert(find("登录账号") and find("LoginLayer"), "the form is still there")

-- Only the address typed: the form asks for the password and keeps the address.
type_text("m_pLabelUsername", "kenshin@example.com")
tap({40, 600})
tap("onButtonLogin")
wait_for("NUIAlert", 5)
assert(find("请输入密码。"), "a login without a password asks for it")
tap("m_pMenuItemButtonOK")
wait(0.3)
assert(find("kenshin@example.com"), "what was typed is kept")

-- The ✕ leads back to the title.
tap("onButtonCloseForm")
wait(1)
assert(not find("LoginLayer"), "the form closes")
assert(find("onStartClicked"), "and the title's buttons are back")
shot("login-closed")
