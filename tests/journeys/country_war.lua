-- The country war from the statue: the sign-up, the rounds fought on Saturday evening, a replay of one,
-- and back on the country war's page.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")

--- From the town, the statue's menu and its way into the country war.
local function to_country_war()
    wait_for("CityCore")
    wait(1)
    local statue = find("英雄像")
    if statue then
        tap({x=statue.x, y=statue.y + 50})
    else
        open_menu("menu_building_statue.ccbi")
    end
    wait_for("CMStatue")
    wait(0.5)
    tap("onButtonArena")
    wait_for("CMStatueArenaMain", 15)
    wait(2)
end

to_town("veteran")
to_country_war()
shot("country-war")
assert(find("参战"), "the week's sign-up is open")
-- An entrant's corps, from the list.
tap("onDetailButtonClicked")
wait_for("MFormationUserInfo", 10)
wait(1)
shot("country-war-entrant")
tap("onButtonClose")
wait(0.5)
assert(not find("MFormationUserInfo"), "the entrant's corps closes over the page")
local gold = state("user.gold")
tap("onButtonJoinArena")
wait(2)
assert(find("已报名"), "the page says the player has signed up")
assert(state("user.gold") == gold - 100, "the sign-up costs its fee")
shot("country-war-joined")
tap("onButtonOnSamuri")
wait(0.5)
shot("country-war-corps")

-- The practice world's week starts on a Monday morning; the rounds are fought on Saturday evening. So
-- long away ends the session, and the player logs in again.
server.advance(5 * 86400 + 11 * 3600)
tap("onButtonBack")
wait_for("CityCore", 20)
wait(1)
open_menu("menu_building_statue.ccbi")
wait_for("CMStatue")
tap("onButtonArena")
to_update()
wait_for("CityCore", 60)
for _ = 1, 10 do
    if find("Announcement") then tap("onButtonCloseForm")
    elseif find("HudAssist") then tap("onButtonOK")
    elseif find("MHqChooseTech") then tap("onButtonClose") end
    wait(1)
end
to_country_war()
tap("onButtonMyBattle")
wait(1)
shot("country-war-rounds")
assert(find("征战记录"), "the player's rounds show")
tap("onReplayButtonClicked")
wait_for("BMMain", 20)
wait_for("BMResult", 240)
wait(1)
tap("onButtonOk")
wait_for("CMStatueArenaMain", 20)
wait(2)
assert(find("已报名"), "back on the country war's page after the replay")
shot("country-war-back")
