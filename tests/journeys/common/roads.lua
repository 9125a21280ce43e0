-- The roads that many journeys take before their own checks begin. Each ends once the screen that it leads
-- to is ready for a tap. A journey loads them with
--   dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
-- ("../common/roads.lua" from a folder below this one's).

--- From the title through the visitor's login to the first server, where the update begins.
function to_update()
    wait_for("onStartClicked", 40)
    -- The buttons take a moment to come back.
    wait(3)
    tap("onStartClicked")
    wait_for("onButtonLoginVisitor", 10)
    tap("onButtonLoginVisitor")
    wait_for("ServerListLayer", 10)
    tap("樱之町")
end

--- Launches the game into the town for a player of that profile, "new" or "veteran".
function to_town(profile)
    launch{profile=profile, at="city"}
    wait_for("CityCore")
end

--- The campaign's level list: from the town's menu, or by the town's own campaign button if `by` is
--- "button".
function open_level_list(by)
    if by == "button" then
        wait_for("onButtonLevel")
        tap("onButtonLevel")
    else
        open_menu("menu_level_list.ccbi")
    end
    wait_for("CMLevelList")
    wait(0.5)
end

--- From the level list, the map of the level of that name. A tap on a level that is not chosen yet only
--- chooses it, so a second one enters it.
function enter_level(name)
    tap(name)
    wait(0.2)
    if find("CMLevelList") then tap(name) end
    wait_for("CMLevelMain")
    wait(1)
end

--- Closes an alert, where the map shows one, and taps the first level's story through to its end, on the
--- story's own box: a tap elsewhere may land on a stage, wherever the window's width puts the stages.
function close_level_story()
    local alert = find("NUIAlertView")
    if alert then
        tap({alert.x, alert.y})
        wait(0.5)
    end
    for _ = 1, 20 do
        if not find("onButtonNextDialogueStory") then break end
        tap("onButtonNextDialogueStory")
        wait(0.2)
    end
end

--- On a level's map, the card of its newest stage, the one to fight next.
function open_newest_stage()
    tap("MenuItemSprite")
    wait_for("CMStart")
    wait(0.5)
end

--- Once a stage's start is tapped: on through the talk before the battle, until the battle shows.
function talk_to_battle()
    for _ = 1, 10 do
        if find("BMMain") then break end
        if find("onButtonNextDialogue") then tap("onButtonNextDialogue") end
        wait(1)
    end
    wait_for("BMMain", 10)
end

--- From a battle that is being fought, past its result to the reward draw that a won stage gives.
function on_to_reward_draw()
    wait_for("BMResult", 120)
    wait(1.5)
    tap("确定")
    wait_for("MRewards", 10)
    wait(0.5)
end

--- In the reward draw, the strip rolled until it stops on the award, and the award taken.
function take_reward()
    tap("onButtonRoll")
    wait_for("onButtonCloseDetail", 20)
    wait(0.5)
    tap("onButtonCloseDetail")
end

--- From the town, a building's menu: by a tap on the building above its name where the town shows it,
--- else read from its scene file as the town opens it.
function open_building(name, file, menu)
    wait_for("CityCore")
    wait(1)
    local label = find(name)
    if label then
        tap({x=label.x, y=label.y + 50})
    else
        open_menu(file)
    end
    wait_for(menu)
    wait(0.5)
end

--- In the veteran's town, the barrack's levy collected and its menu closed again, so that what the journey
--- arranged for "barrack.collect" has come.
function collect_levy()
    local barrack = find("兵营 Lv.20")
    tap({barrack.x, barrack.y + 70})
    wait_for("CMBarrack")
    tap("onButtonFreeArmy")
    wait(1)
    tap("onButtonCloseForm")
    wait(0.5)
end

--- In the town, the menu bar turned to its second page (the social button, the catalogue, the vassals) by
--- a finger in the gap between two seals, which would take the touch themselves.
function menu_bar_second_page()
    wait_for("m_pHPages")
    local pages = find("m_pHPages")
    local left = pages.x - pages.width / 2
    drag({left + 162, pages.y}, {left - 238, pages.y}, 0.4)
    wait(0.8)
end

--- From the town, the statue's menu.
function open_statue()
    open_building("英雄像", "menu_building_statue.ccbi", "CMStatue")
end
