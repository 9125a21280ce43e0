-- A task's shortcut leads to where it is done: the house is opened, its coin collected, and the finished
-- task's reward is then claimed.
launch{profile="veteran", at="city"}
server.arrange("task.get_task_list", "task.list", [==[[{"id": 1, "status": 0, "num": "2"}]]==])
server.arrange("house.collect", "city.house.next_collect_time", "0")
tap("onButtonLab")
wait_for("CMAchievement")
wait_for("收取税金")
wait(0.5)
shot("tasks-open")
assert(find("66%"), "two of three collections show as 66%")

local row, go = find("收取税金"), find("opentTargetTask")
tap({go.x, row.y})
wait_for("CMHouse", 5)
assert(not find("CMAchievement"), "the shortcut closes the tasks")
wait(0.5)
tap("onButtonImpose")
wait(1.5)
assert(state("task.list.0.status") == 1 and state("task.list.0.num") == "3", "the collection finished the task")
tap("onButtonCloseForm")
wait(0.5)

tap("onButtonLab")
wait_for("onButtonGetTaskReward")
wait(0.5)
shot("tasks-finished")
-- A refused claim leaves its button hidden, with the alert on the menu, not inside the row; the menu
-- opened again offers the claim once more.
server.reply("task.get_task_reward", [[{"result": 0, "data": 10401}]])
tap("onButtonGetTaskReward")
wait_for("NUIAlert", 5)
wait(0.3)
shot("tasks-claim-refused")
assert(not find("onButtonGetTaskReward"), "the refused claim's button stays hidden")
tap("m_pMenuItemButtonOK")
wait(0.5)
tap("onButtonCloseForm")
wait(0.5)
tap("onButtonLab")
wait_for("onButtonGetTaskReward")
wait(0.5)
tap("onButtonGetTaskReward")
wait(1)
assert(state("task.list.0.status") == 2, "the reward is taken")
assert(find("已领取"), "the row shows the claimed look")
shot("tasks-claimed")

-- The notice's page is still to be visited.
server.arrange("achievement.get_all", "achievement.401", [[{"status": 0}]])
tap("onMainSwitchType")
wait(1)
shot("achievements")
assert(find("CMAchievement"), "the achievements show")
local function sent(text)
    for _, request in ipairs(requests()) do
        if request:find(text, 1, true) then return true end
    end
    return false
end

-- A claimable achievement is claimed from its row, which then shows the claimed look.
local claimable = find("城高池深")
tap({find("onButtonBonus").x, claimable.y})
wait(1)
assert(sent('["achievement.bonus","102"]'), "the claim names its achievement")
assert(find("已领取"), "the claimed row says so")
shot("achievements-claimed")

-- A link achievement is done by visiting its page; its reward can then be claimed.
tap("见闻")
wait_for("onButtonComplete", 5)
wait(0.5)
shot("achievements-link")
tap("onButtonComplete")
wait(1)
assert(sent('["achievement.complete","401"]'), "the visit is told")
assert(find("onButtonBonus"), "the visited page's reward can be claimed")
tap("onButtonBonus")
wait(1)
assert(sent('["achievement.bonus","401"]'), "and is claimed")
assert(find("已领取"), "the claimed row says so")
tap("onButtonCloseForm")
wait(0.5)
assert(not find("CMAchievement"), "the menu closes")
