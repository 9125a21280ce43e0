-- A lord at headquarters 3 who comes back on a new day gets the day's cards: three are turned, the rest
-- show themselves two seconds later, and closing lets the town's entry popups go on.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
server.arrange("player.init", "city.hq.lv", "3")
-- The lord was last here some days ago.
server.arrange("player.init", "login_day", "20000")
launch{profile="veteran"}
to_update()
wait_for("CMDailyFlipCards", 60)
wait(0.5)
shot("daily-cards")
assert(state("can_get_daily_bonus_num") == 3 and state("daily_bonus_num") == 0, "three turns today")
assert(not find("m_pMenuItemClose"), "no way out before the turns are taken")

for turn = 1, 3 do
    tap("onButtonFlip")
    wait(1)
    assert(state("daily_bonus_num") == turn, "turn " .. turn .. " is counted")
end
shot("daily-cards-turned")
-- Each turn names its card's bonus number, as text, from the day's cards.
local dealt = "," .. state("new_daily_bonus"):gsub("[%[%] ]", "") .. ","
local asked = 0
for _, request in ipairs(requests()) do
    local number = request:match('"player.get_daily_bonus_record","(%d+)"')
    if number then
        asked = asked + 1
        assert(dealt:find("," .. number .. ",", 1, true), "a card of the day was named: " .. number)
    end
end
assert(asked == 3, "three records were asked for: " .. asked)
assert(not find("m_pMenuItemClose"), "the rest have not shown yet")
wait(2.5)
assert(find("m_pMenuItemClose"), "the close button shows after the rest")
shot("daily-cards-revealed")
local waiting = state("tmp_backpack")
tap("onButtonClose")
wait_for("Announcement", 10)
assert(not find("CMDailyFlipCards"), "the cards close")
assert(state("tmp_backpack") == waiting, "the rewards wait in the reward backpack")
