-- The lord's page redeems gift codes and takes the code of the lord who invited him.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
wait_for("onButtonInfo")
wait(1)
tap("onButtonInfo")
wait_for("CMInfoMain", 10)
wait(1)

--- Types into the form's field, where its hint stands.
local function type_code(code)
    local hint = find("m_pLabelCode")
    type_text({hint.x, hint.y}, code)
end

--- Closes the form and opens it again, with an empty field.
local function reopen(button, form)
    tap("onButtonCloseForm")
    wait(0.5)
    assert(not find(form), "the form closes onto the page")
    tap(button)
    wait_for(form)
    wait(0.5)
end

-- A gift code: none typed is refused before it is sent, an unknown one gets the server's words, a good
-- one gives its gift once.
tap("onButtonGift")
wait_for("CMGiftPackage")
wait(0.5)
shot("info-gift")
tap("onButtonConfirm")
wait_for("输入框还是空的，请先填写。")
tap("m_pMenuItemButtonOK")
wait(0.3)
assert(find("YKNativeTextField"), "the field comes back once the alert is confirmed")

type_code("NOSUCHCODE")
tap("onButtonConfirm")
wait_for("没有这个礼包码，请核对后再输入。")
wait(0.3)
shot("info-gift-unknown")
tap("m_pMenuItemButtonOK")
wait(0.3)
reopen("onButtonGift", "CMGiftPackage")

local gold = state("user.gold")
type_code("SAKURA2026")
tap("onButtonConfirm")
wait_for("兑换成功，礼包已收入囊中。")
wait(0.3)
shot("info-gift-redeemed")
assert(state("user.gold") == gold + 50, "the gift's gold is the lord's")
tap("m_pMenuItemButtonOK")
wait(0.3)
reopen("onButtonGift", "CMGiftPackage")
type_code("SAKURA2026")
tap("onButtonConfirm")
wait_for("这个礼包码主公已经兑换过了。")
tap("m_pMenuItemButtonOK")
wait(0.3)
local sent = false
for _, request in ipairs(requests()) do
    if request:find('"admin.get_gift_bag","' .. state("user.uid") .. '","SAKURA2026"', 1, true) then sent = true end
end
assert(sent, "the code goes with the lord's account")
tap("onButtonCloseForm")
wait(0.5)
assert(not find("CMGiftPackage"), "the form closes onto the page")

-- The invitation: the lord's own code shows; an unknown code is refused; a good one is taken once, and
-- the field goes for good.
tap("onButtonRecommend")
wait_for("CMRecommend")
wait(0.5)
shot("info-invite")
assert(find("m_pLabelMyCode").text == state("code"), "the lord's own code shows")
type_code("WS1")
tap("onButtonConfirm")
wait_for("邀请码有误，或已经填写过，请核对后再试。")
tap("m_pMenuItemButtonOK")
wait(0.3)
reopen("onButtonRecommend", "CMRecommend")
type_code("WS900001")
tap("onButtonConfirm")
wait_for("邀请码填写成功，这段缘分已记下。")
wait(0.3)
shot("info-invite-taken")
assert(state("code_from") == "WS900001", "the inviter is kept")
tap("m_pMenuItemButtonOK")
wait(0.3)
assert(not find("onButtonConfirm"), "no second code can be entered")
shot("info-invite-done")
tap("onButtonHelp")
wait(0.3)
tap("onButtonCloseForm")
wait(0.5)
assert(not find("CMRecommend"), "the form closes onto the page")
