-- An account: registered after a refusal, a password reset asked for, and a login with what the menu
-- remembers. No file of the game holds the password.
local name, password = "Musashi@example.com", "ni-ten ichi"

launch{}
wait_for("TitleLayer", 30)
wait_for("onStartClicked", 10)
wait(3)
tap("onStartClicked")
wait_for("onButtonLoginAccount", 10)
tap("onButtonLoginAccount")
wait_for("LoginLayer", 10)
wait(0.5)
shot("login")
tap("onButtonRegister")
wait_for("RegisterLayer", 10)

-- The form rises out of the keyboard's way once, however many fields take it, and comes back. The title
-- artwork rises an eighth of the window beside it.
local resting, artwork = find("onButtonConfirm").y, find("m_pNodeTitle").y
type_text("m_pLabelUsername", name)
type_text("m_pLabelPassword", "ni")
wait(0.3)
assert(math.abs(find("m_pNodeTitle").y - artwork - 640 / 8) < 0.5, "the title artwork rises beside the form")
type_text("m_pLabelPasswordConfirm", "ni")
tap({40, 600})
wait(0.3)
assert(find("onButtonConfirm").y == resting, "the form comes back when the keyboard goes")
assert(find("m_pNodeTitle").y == artwork, "the title artwork comes back with the form")

-- A password too short is refused, and the menu stays for another try.
shot("register")
tap("onButtonConfirm")
wait_for("NUIAlert", 10)
wait(0.3)
shot("register-refused")
assert(find("邮箱或密码不对。密码为六到六十四位，请检查后再试。"), "the refusal says what a password must be")
assert(math.abs(find("NUIAlert").x - find("TitleLayer").x) < 1, "the alert is centred on the window")
assert(not find("注册账号"), "the alert shows alone, not stacked on the form's window")
tap("m_pMenuItemButtonOK")
wait(0.3)
assert(find("RegisterLayer"), "a refusal keeps the registration")
assert(find("注册账号") and find("onButtonConfirm"), "the form comes back with the alert's button")
type_text("m_pLabelPassword", password:sub(3))
type_text("m_pLabelPasswordConfirm", password:sub(3))
tap("onButtonConfirm")

-- The login menu comes back with the new account filled in.
wait_for("LoginLayer", 10)
assert(not find("RegisterLayer"))
assert(find("注册成功！请用新账号登录。"), "the login menu says that the account is made")
shot("registered")
assert(setting("username") == name:lower(), "the account's name is kept in small letters")

-- A reset is asked for, and the mail is on its way.
tap("onButtonForgotPassword")
wait_for("NUIAlertView", 10)
wait(0.3)
shot("reset-question")
assert(not find("登录账号"), "the question shows alone, not stacked on the form's window")
tap("onButtonOk")
wait_for("NUIAlert", 10)
wait(0.3)
shot("reset-sent")
assert(not find("LoginLayer"), "the menu closes when the mail is sent")
tap("m_pMenuItemButtonOK")

-- The title is back; the login menu remembers the name and the password.
wait_for("onStartClicked", 10)
wait(1)
tap("onStartClicked")
wait_for("onButtonLoginAccount", 10)
tap("onButtonLoginAccount")
wait_for("LoginLayer", 10)
tap("onButtonLogin")
wait_for("ServerListLayer", 10)
tap("樱之町")
wait_for("CityScene", 30)
assert(state("city.hq.lv") == 1)

assert(#files_holding(password) == 0, "a file holds the password: " .. table.concat(files_holding(password), ", "))
