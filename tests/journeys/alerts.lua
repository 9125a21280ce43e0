-- A confirmation and the alert that follows it, over the kit's sample page.
launch{page="kit"}
wait_for("KitSampler")

tap("onButtonSendMessenger")
wait_for("NUIAlertView")
wait(0.3)
shot("alert-view")
assert(find("？"), "the message shows whole")

-- Cancelling closes the question and does nothing else.
tap("onButtonCancel")
wait(0.3)
assert(not find("NUIAlertView") and not find("NUIAlert"))

tap("onButtonSendMessenger")
wait_for("NUIAlertView")
tap("onButtonOk")
wait_for("NUIAlert")
wait(0.3)
shot("alert")
assert(not find("NUIAlertView"))

-- The march button still shows beneath the alert, but the tap stops at the alert.
tap("onButtonOpenDialog")
wait(0.3)
assert(not find("KitDialog"), "a tap fell through the alert")
assert(find("NUIAlert"))

tap("m_pMenuItemButtonOK")
wait(0.3)
assert(not find("NUIAlert"))
