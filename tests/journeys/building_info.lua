-- Each building's menu leads to what the building is for, in its place, and that page closes back to
-- the town.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)

local buildings = {
    {"menu_building_hq.ccbi", "CMHQ", "hq"},
    {"menu_building_samuri.ccbi", "CMSamuri", "samuri"},
    {"menu_building_barrack.ccbi", "CMBarrack", "barrack"},
    {"menu_building_house.ccbi", "CMHouse", "house"},
    {"menu_building_temple.ccbi", "CMTemple", "temple"},
    {"menu_building_lab.ccbi", "CMLab", "lab"},
    {"menu_building_dojo.ccbi", "CMDojo", "dojo"},
    {"menu_building_blacksmith.ccbi", "CMBlacksmith", "blacksmith"},
}

for _, building in ipairs(buildings) do
    local file, class, key = building[1], building[2], building[3]
    open_menu(file)
    wait_for(class, 5)
    wait(0.5)
    if find("CMTutorialSingleFunc") then
        tap("onButtonCloseForm")
        wait(0.5)
    end
    tap("onButtonInfo")
    wait_for("MBuildingInfo", 5)
    wait(0.5)
    assert(not find(class), class .. " gives way to its page")
    shot("building-info-" .. key)
    tap("onButtonCloseForm")
    wait(0.5)
    assert(not find("MBuildingInfo"), "the page of " .. key .. " closes")
end
