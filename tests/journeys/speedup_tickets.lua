-- The veteran's dojo is upgrading with 2 h 30 min left. With no ticket in the bag, the first slot is
-- bought on the spot, then used: half an hour is left.
launch{profile="veteran", at="city"}
wait_for("CityCore")
open_speedup("dojo")
wait_for("MAccelerate")
wait(0.6)
shot("speedup")
-- The login on the way into the town takes a few seconds of the clock.
assert(find("m_pLabelCDCurr").text:find("^02:[23]%d:%d%d$"), "the upgrade has " .. find("m_pLabelCDCurr").text .. " left")
assert(find("m_pLabelCDAfterUsingItem").text:find("^00:[23]%d:%d%d$"))
assert(find("m_pLabelBigButton").text == "购买", "a ticket not owned is bought")
assert(find("m_pLabelCoin1").text == "20")

tap("onButtonUse")
wait_for("m_pLabelNum1")
assert(state("user.gold") == 4980, "the ticket cost 20 gold")
assert(find("m_pLabelBigButton").text == "使用")
shot("speedup-bought")

tap("onButtonUse")
wait(1)
assert(not find("m_pLabelNum1"), "the only ticket is used up")
assert(find("m_pLabelCDCurr").text:find("^00:2"), "half an hour is left: " .. find("m_pLabelCDCurr").text)
local used = false
for _, request in ipairs(requests()) do
    if request:find("backpack.use_item", 1, true) then used = true end
end
assert(used, "the ticket went to the server")

-- The ticket that finishes the upgrade closes the popup.
tap("onButtonSelect3")
tap("onButtonUse")
wait_for("m_pLabelNum3")
tap("onButtonUse")
wait(1)
assert(not find("MAccelerate"), "the finished upgrade closes the popup")
assert(state("city.dojo.estimated") <= 1743991200 + 60)
