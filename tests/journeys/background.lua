-- Leaving the game for another application plans the town's notifications from the player's state: the
-- barrack's troops and the house's rice when they come due; what is waiting already gets none.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)

local function planned(wanted)
    for _, notification in ipairs(notifications()) do
        if notification.kind == "notification" and notification.text == wanted then return notification.seconds end
    end
end
assert(#notifications() == 0, "nothing is planned while the game is in front")
background()
local troops = planned("兵营的新兵已经操练完毕，主公快来点兵吧！")
local rice = planned("町屋的年贡已经备好，主公快来收取吧！")
assert(troops and troops > 1700 and troops <= 1800, "the troops in half an hour: " .. tostring(troops))
assert(rice and rice > 3500 and rice <= 3600, "the rice in an hour: " .. tostring(rice))
foreground()
wait(1)
shot("background-back")

-- After the troops are due, the next departure plans only the rice.
server.advance(1900)
wait(1)
background()
assert(not planned("兵营的新兵已经操练完毕，主公快来点兵吧！"), "troops that wait already are not announced")
local later = planned("町屋的年贡已经备好，主公快来收取吧！")
assert(later and later < rice - 1800, "the rice is planned anew: " .. tostring(later))
foreground()
wait_for("CityCore")
