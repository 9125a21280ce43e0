-- From the merge menu the veteran opens the evolution recipes: the one whose window has closed is not
-- listed, the first open one starts chosen, and evolving it turns a ronin and a bandit chief into 明智光秀,
-- whose card shows. Closing brings the roster back.
launch{profile="veteran", at="city"}
wait_for("CityCore")
tap("onButtonSamuri")
wait_for("MSamuriList")
-- Lowest level first: 浪人剑客 (Lv 2), 海寇首领 (Lv 3), 山贼头目 (Lv 5), ...
tap("onButtonOrderLevel")
tap("onButtonAscending")
wait(0.3)
tap("山贼头目")
tap("onButtonMerge")
wait_for("MMerge")
wait(0.3)
tap("onButtonEvolution")
wait_for("MSEvolution")
wait(0.5)
shot("samurai-evolution")
assert(not find("MMerge"), "the merge menu gives way")
assert(find("m_pLabelCoin").text == "5000", "the first open recipe starts chosen: " .. find("m_pLabelCoin").text)
assert(not find("丰臣秀吉"), "the recipe whose window has closed is not listed")

-- The second row: the soul recipe.
local first = find("浪人剑客")
local second = find("海寇首领")
tap({second.x, second.y})
wait(0.3)
assert(find("m_pLabelCoin").text == "200")
shot("samurai-evolution-second")
tap({first.x, first.y})
wait(0.3)
assert(find("m_pLabelCoin").text == "5000")

-- The result's catalogue entry.
tap("onButtonSamuriInfo")
wait_for("MIllustrationInfo")
wait(0.5)
shot("samurai-evolution-result-entry")
tap("onButtonCloseForm")
wait(0.5)
assert(not find("MIllustrationInfo"))

local coin = state("user.coin")
tap("onButtonEvolution")
wait(0.5)
local sent = requests()[#requests()]
assert(sent:find('"samurai.samurai_evolution","1"', 1, true), sent)
wait(1.8)
wait_for("samuri_card.ccbi", 2)
shot("samurai-evolution-card")
wait(2)
assert(not find("samuri_card.ccbi"), "the card goes by itself")
assert(state("user.coin") == coin - 5000, "the recipe's price is paid")
assert(state("samuri.1a0000000000000000000004") == nil, "山贼头目 is taken")
local found = false
for id = 1, 1200 do
    local key = string.format("1a%022d", id)
    if state("samuri." .. key .. ".sid") == "1010" then found = true end
end
assert(found, "明智光秀 joins")

tap("onButtonCloseForm")
wait_for("MSamuriList")
