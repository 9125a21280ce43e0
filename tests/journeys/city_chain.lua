-- A veteran's entry into the town: the board, then the friends' help. Two purchases that the store paid
-- while the player was in the campaign are credited at the next entry, each once, and neither again.
launch{profile="veteran"}
wait_for("TitleLayer", 20)
wait_for("onStartClicked", 5)
wait(2)
tap("onStartClicked")
wait_for("onButtonLoginVisitor", 10)
tap("onButtonLoginVisitor")
wait_for("ServerListLayer", 10)
tap("樱之町")

wait_for("Announcement")
assert(not find("HudAssist"), "the board comes before the friends' help")
local gold = state("user.gold")
wait(0.5)
shot("chain-board")
tap("onButtonCloseForm")
wait_for("HudAssist")
wait(0.5)
shot("chain-assist")
assert(state("user.gold") == gold, "no purchase is settled before the friends' help is seen")
local coin = state("user.coin")
tap("onButtonOK")
wait_for("CityCore")
for _ = 1, 30 do
    if not find("HudAssist") then break end
    wait(0.1)
end
assert(state("user.coin") == coin + 1500, "two helps received and one given bring 1500 coins")
wait(1)

local function names()
    local sent = {}
    for _, request in ipairs(requests()) do
        local name = request:match('^%["([%w_.]+)"')
        if name ~= "tutorial.save_progress" and name ~= "notification.get_current_notification" then
            sent[#sent + 1] = name
        end
    end
    return table.concat(sent, " ")
end
local entry = names()
assert(entry:find("player.get_board friends.reset_friends_help$"), "the chain in order: " .. entry)

local function throughTheCampaign()
    tap("onButtonLevel")
    wait_for("第一章 尾张起兵")
    tap("第一章 尾张起兵")
    wait_for("CMLevelMain")
    tap("onButtonBack")
    wait_for("CityCore")
end

-- The store's payment plugin signs each purchase for an order of the player.
store_receipt{gold="60", product="gold_60"}
store_receipt{gold="300", product="gold_300"}
throughTheCampaign()
for _ = 1, 60 do
    if state("user.gold") == gold + 360 then break end
    wait(0.1)
end
assert(state("user.gold") == gold + 360, "the two purchases bring 360 gold: " .. tostring(state("user.gold") - gold))
wait(2)
assert(find("m_pLabelGold").text == tostring(gold + 360), "the bar counts the gold up")
shot("chain-gold")
entry = names()
assert(entry:find("shop.place_order shop.buy_exchange shop.place_order shop.buy_exchange$"),
       "both purchases in order: " .. entry)

-- Into the campaign and back: the town opens with nothing on it.
throughTheCampaign()
wait(3)
assert(not find("Announcement") and not find("HudAssist"), "no entry popup comes twice")
assert(names() == entry, "the third entry asks for nothing: " .. names())
assert(state("user.gold") == gold + 360, "no purchase is credited twice")
shot("chain-again")
