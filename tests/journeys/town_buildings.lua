-- Every building of the veteran's town opens its own menu by a tap on it, and the menu closes again.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)

local buildings = {
    {"天守阁 Lv.20", "CMHQ", "hq"},
    {"武士馆 Lv.20", "CMSamuri", "samuri"},
    {"兵营 Lv.20", "CMBarrack", "barrack"},
    {"町屋 Lv.20", "CMHouse", "house"},
    {"寺院 Lv.20", "CMTemple", "temple"},
    {"英雄像 Lv.20", "CMStatue", "statue"},
    {"兵法所 Lv.20", "CMLab", "lab"},
    {"市集 Lv.20", "CMMarket", "market"},
    {"道场 Lv.20", "CMDojo", "dojo"},
    {"铁匠铺 Lv.20", "CMBlacksmith", "blacksmith"},
}

-- Brings the building's label into the middle band of the screen, clear of the HUD.
local function bring_into_view(name)
    for _ = 1, 4 do
        local label = find(name)
        if label and label.y > 140 and label.y < 420 then return label end
        if not label or label.y <= 140 then
            drag({568, 200}, {568, 400}, 0.5)
        else
            drag({568, 400}, {568, 200}, 0.5)
        end
        wait(1)
    end
    return find(name)
end

for _, building in ipairs(buildings) do
    local name, class, key = building[1], building[2], building[3]
    local label = bring_into_view(name)
    assert(label, name .. " is in view")
    tap({label.x, label.y + 50})
    wait_for(class, 5)
    wait(0.5)
    -- Help pages that open over a building the first time are closed first.
    if find("CMTutorialSingleFunc") then
        tap("onButtonCloseForm")
        wait(0.5)
    end
    shot("building-" .. key)
    tap("onButtonCloseForm")
    wait(0.5)
    assert(not find(class), class .. " closes")
end
