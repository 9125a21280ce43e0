-- The first-run tutorial, played by tapping what its pointer shows. Each part starts where the town
-- resumes a saved progress and ends once the next progress is saved; `tutorial_part(progress)` plays the
-- part that starts at that progress. `tutorial_shot(name)` names the pictures.

local prefix = "tutorial"

function tutorial_shot(name)
    shot(prefix .. "-" .. name)
end

--- Sets what the pictures' names start with, so that runs at other sizes keep theirs apart.
function tutorial_prefix(text)
    prefix = text
end

local function saved()
    return state("tutorial.tutorial")
end

local function wait_saved(progress, seconds)
    for _ = 1, (seconds or 10) * 10 do
        if saved() == progress then return end
        wait(0.1)
    end
    error("the tutorial did not save " .. progress .. ", it stands at " .. tostring(saved()))
end

--- The overlay shows `text` (a part of the step's words); then its button is tapped.
local function step(name, text, button)
    -- The overlay that the store's gold draw emptied stays on the town; the one that talks counts.
    wait_for(button)
    wait(0.5)
    local words
    for _ = 1, 50 do
        words = find("m_pLabelTextLeft") or find("m_pLabelTextRight")
        if words and words.text:find(text, 1, true) then break end
        wait(0.1)
    end
    assert(words and words.text:find(text, 1, true), "the step says " .. text .. ", not " .. tostring(words and words.text))
    tutorial_shot(name)
    if button then tap(button) end
end

--- The overlay's button leads into a menu, whose picture is taken once it shows.
local function step_into(name, text, button, menu, picture)
    step(name, text, button)
    wait_for(menu)
    wait(1)
    tutorial_shot(picture)
end

--- A menu that the last part left open closes after its picture; after a restart it is not there.
local function close_left_open(menu, seconds, picture, close)
    if not find(menu) then return end
    wait(seconds)
    tutorial_shot(picture)
    tap(close)
end

--- The store's gold slot, where the second draw and the five draw are made.
local function tap_gold_slot()
    tap({x = find("_cardList").x - 150, y = find("100").y})
    wait(0.5)
end

--- Straight on from a draw the catalogue page of the drawn samurai comes; after a restart the tutorial
--- shows at once.
local function close_catalogue_page(name)
    for _ = 1, 100 do
        if find("MIllustrationInfo") or find("m_pNodeDialogueLeft") or find("m_pNodeDialogueRight") then break end
        wait(0.1)
    end
    if not find("MIllustrationInfo") then return false end
    wait(1.5)
    tutorial_shot(name)
    tap("onButtonCloseForm")
    wait(0.5)
    return true
end

--- The copy of a button leaves the screen's other buttons uncovered.
local function stands_clear(copy, others)
    wait_for(copy)
    local a = find(copy)
    for _, other in ipairs(others) do
        local b = find(other)
        assert(b, other .. " is on the screen")
        local apart = math.abs(a.x - b.x) * 2 >= a.width + b.width or math.abs(a.y - b.y) * 2 >= a.height + b.height
        assert(apart, "the copy " .. copy .. " stands over " .. other)
    end
end

local parts = {}

parts[0] = function()
    step("00", "欢迎来到城下町", "onButtonNext")
    step("01", "先去商店招募", "onButtonNext")
    wait_for("CMStoreSamuri")
    wait(0.5)
    tutorial_shot("02-store")
    tap("onButtonPurchase")
    wait_saved(1)
end

parts[1] = function()
    close_catalogue_page("02-catalogue")
    step("03", "金币再招募", "onButtonNext")
    wait(0.5)
    tutorial_shot("04-store")
    tap_gold_slot()
    tap("onButtonPurchase")
    wait_saved(2)
end

parts[2] = function()
    if close_catalogue_page("04-catalogue") then
        tutorial_shot("04-close")
        tap("onButtonCloseView")
    end
    step("05", "排好阵形", "onButtonNext")
    step_into("06", "排好阵形", "onButtonOpenFormation", "MHqFormation", "06-formation")
    tap("确定")
    wait_saved(3)
end

parts[3] = function()
    step_into("07", "点击“出阵”", "onButtonForceLevel", "CMLevelList", "07-levels")
    tap("onButtonGotoLevel")
    wait_for("CMLevelMain")
    wait(1)
    close_level_story()
    open_newest_stage()
    tap("出征")
    wait_saved(4)
end

parts[4] = function()
    -- Straight on from the stage's start, through the battle and its reward; after a restart the town
    -- sends the player to the campaign's map at once.
    for _ = 1, 30 do
        if find("onButtonForceSamurai") or find("BMMain") or find("onButtonNextDialogue") then break end
        wait(0.1)
    end
    if not find("onButtonForceSamurai") then
        talk_to_battle()
        on_to_reward_draw()
        take_reward()
    end
    wait_for("CMLevelMain", 20)
    stands_clear("onButtonForceSamurai", {"onButtonLevel", "onButtonBack"})
    step_into("08", "草鞋", "onButtonForceSamurai", "MSamuriList", "08-roster")
    tap("onButtonSamuriInfo")
    wait_for("MSamuriInfo")
    wait(1)
    tap("onButtonEquipments")
    wait(1)
    tutorial_shot("08-equipment")
    -- The sandals go on the fourth slot, the feet's.
    local slots = find("m_pHListEquip")
    local feet = {slots.x - slots.width / 2 + 54 + 3 * 107, slots.y - slots.height / 2 + 58}
    local sandals = find("草鞋")
    drag({sandals.x, sandals.y + 52}, feet, 0.8)
    wait_saved(5)
end

parts[5] = function()
    if find("MSamuriInfo") then
        wait(1.5)
        tutorial_shot("08-equipped")
        tap("onButtonCloseForm")
        step("09", "装备越好", "onButtonNext")
        stands_clear("onButtonForceCity", {"onButtonLevel"})
        step("10", "先回城里", "onButtonForceCity")
        wait_for("CityCore")
    end
    -- The town's entry popups come first: the branch is still to be chosen.
    wait(1)
    if find("CMTutorialSingleFunc") then tap("onButtonCloseForm") end
    if find("MHqChooseTech") then tap("onButtonClose") end
    step("11", "各有用处", "onButtonNext")
    step("12", "点击天守阁", "onButtonForceHQ")
    step("13", "点击“升级”", "onButtonOpenUpgrade")
    wait_saved(6)
end

parts[6] = function()
    step("14", "升到二级了", "onButtonNext")
    step("15", "点击町屋", "onButtonForceHouse")
    step("16", "点击“收税”", "onButtonHouseCollect")
    wait_saved(7)
end

parts[7] = function()
    step("17", "铜钱到手", "onButtonNext")
    step("18", "点击兵营", "onButtonForceBarrack")
    local before = state("user.population")
    step("19", "点击兵营", "onButtonBarrackCollect")
    wait_saved(8)
    local gained = state("user.population") - before
    assert(gained > 0 and find("征得兵员" .. gained .. "名。"), "the splash tells the troops gained: " .. gained)
end

parts[8] = function()
    step_into("20", "一次招募五位", "onButtonForceStoreFive", "CMStoreSamuri", "20-store")
    -- The pointer shows only the five draw, so the store must have chosen the slot that a new lord can pay.
    tap("onButtonPurchaseFive")
    wait_saved(9)
end

parts[9] = function()
    close_left_open("CMStore", 7, "20-drawn", "onButtonCloseView")
    step("21", "可以合成", "onButtonNext")
    step_into("22", "点击“合成”", "onButtonForceMerge", "MSamuriList", "22-roster")
    tap("onButtonMerge")
    wait_for("MMerge")
    wait(1)
    tap("onButtonSelected")
    wait(0.5)
    tutorial_shot("22-merge")
    tap("onButtonConfirm")
    wait_saved(10)
end

parts[10] = function()
    close_left_open("MMerge", 3, "22-merged", "onButtonCloseForm")
    step("23", "用兵之道", "onButtonNext")
    step("24", "老臣能教的", "onButtonNext")
    wait_saved(11)
    -- The tutorial's end opens the reward centre, where the rewards it spoke of wait.
    wait_for("CMFeedbackReward", 10)
    wait(1)
    assert(not find("m_pNodeDialogueLeft"), "the tutorial has ended")
    tutorial_shot("end")
end

function tutorial_part(progress)
    assert(parts[progress], "no part of the tutorial starts at " .. tostring(progress))
    parts[progress]()
end
