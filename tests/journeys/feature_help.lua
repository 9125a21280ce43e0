-- A feature's help shows the first time its menu opens: the forge's two pages are turned, the book
-- closes from the last, and the server keeps that it was seen, so the forge opens without it next time.
server.arrange("player.init", "tutorial.blacksmith", "0")
launch{profile="veteran", at="city"}
wait_for("CityCore")
assert(state("tutorial.blacksmith") == 0)

open_menu("menu_produce.ccbi")
wait_for("CMTutorialSingleFunc")
wait(0.5)
shot("feature-help-forge")
assert(find("m_pLabelDesc").text:find("锻冶屋", 1, true))
tap("onButtonCloseForm")
wait(0.3)
assert(find("CMTutorialSingleFunc"), "the book closes only from its last page")
tap("onButtonNext")
wait(0.3)
shot("feature-help-forge-2")
assert(find("m_pLabelDesc").text:find("材料", 1, true))
tap("onButtonPrevious")
wait(0.3)
assert(find("m_pLabelDesc").text:find("锻冶屋", 1, true), "the first page again")
tap("onButtonNext")
wait(0.3)
tap("onButtonCloseForm")
wait(0.5)
assert(not find("CMTutorialSingleFunc"), "the last page closes the book")
assert(state("tutorial.blacksmith") == 1, "the forge's help is kept as seen")
local sent = false
for _, request in ipairs(requests()) do
    if request == '["tutorial.save_progress",{"blacksmith":1}]' then sent = true end
end
assert(sent, "the server was told")
tap("onButtonCloseForm")
wait(0.5)
open_menu("menu_produce.ccbi")
wait(1)
assert(not find("CMTutorialSingleFunc"), "seen once, the help stays away")

