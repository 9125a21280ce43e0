-- The veteran's 山贼头目 leads spearmen of the old kind. In the troop tree one scroll makes them the
-- line's first troop and a second its next; the pulsing frame follows the troop and the scroll count
-- drops. From the sheet the scroll picker then turns them into archers with any scroll held.
launch{profile="veteran", at="city"}
wait_for("CityCore")
local bandit = "samuri.1a0000000000000000000004"

local function open_sheet()
    tap("onButtonSamuri")
    wait_for("MSamuriList")
    tap("onButtonOrderLevel")
    tap("onButtonAscending")
    wait(0.3)
    tap("山贼头目")
    tap("onButtonSamuriInfo")
    wait_for("MSamuriInfo")
    wait(0.5)
end

local function scrolls(iid)
    local count = 0
    local text = state("item")
    for stack in text:gmatch('{[^{}]*"iid":"' .. iid .. '"[^{}]*}') do
        count = count + tonumber(stack:match('"num":(%d+)'))
    end
    return count
end

-- A troop's button stands above its name in the tree; the root stands above and between its two
-- branches (its own name is also the one shown beside the tree).
local function tap_troop(name, dx, dy)
    local label = find(name)
    tap({label.x + (dx or 0), label.y + 64 + (dy or 0)})
    wait(0.3)
end

open_sheet()
assert(state(bandit .. ".tid") == "1")
tap("onButtonTrooper")
wait_for("CMTrooper")
wait(1)
shot("samurai-troop-tree")
assert(not find("MSamuriInfo"), "the sheet gives way to the tree")

tap_troop("长枪备", 120, 160)
assert(find("m_pLabelName").text == "长枪足轻")
tap("onButtonConfirm")
wait(1)
assert(state(bandit .. ".tid") == "1001", "the root is open to every troop")
wait(0.5)

local before = scrolls("611002")
tap_troop("长枪备")
assert(find("m_pLabelName").text == "长枪备")
assert(find("m_pLabelAtk").text == "38")
shot("samurai-troop-tree-next")
tap("onButtonConfirm")
wait(1)
local sent = requests()[#requests()]
assert(sent:find("backpack.use_item", 1, true) and sent:find("1a0000000000000000000004", 1, true), sent)
assert(state(bandit .. ".tid") == "1002", "the scroll turns them into the next troop")
assert(scrolls("611002") == before - 1, "one scroll is used")
wait(1)
shot("samurai-troop-tree-moved")
assert(find(tostring(before - 1)), "the count under the troop drops")

tap("onButtonCloseForm")
wait_for("MSamuriList")
wait(0.3)

-- The picker lists every troop scroll; 弓足轻兵书 leads to the first archers.
tap("山贼头目")
tap("onButtonSamuriInfo")
wait_for("MSamuriInfo")
wait(0.5)
tap("onButtonGotoTrooper")
wait_for("MBagScroll")
wait(0.5)
shot("samurai-scroll-picker")
assert(not find("MSamuriInfo"), "the sheet gives way to the picker")
local list = find("m_pItemList")
for _ = 1, 20 do
    local label = find("弓足轻兵书")
    if label and label.y > list.y - list.height / 2 + 40 and label.y < list.y + list.height / 2 - 100 then break end
    drag({list.x, list.y - 60}, {list.x, list.y + 60}, 0.8)
    wait(0.3)
end
tap("弓足轻兵书")
wait(0.3)
assert(find("m_pLabelDesc").text:find("弓足轻", 1, true), find("m_pLabelDesc").text)
tap("onButtonTake")
wait(1)
assert(state(bandit .. ".tid") == "2001", "the scroll picked is used")
wait_for("兵种转换成功！")
assert(not find("MBagScroll"), "the picker closes")
shot("samurai-scroll-used")
