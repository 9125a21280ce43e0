-- A tutorial action that the server refuses: the tax is not due, so the collection fails and the save
-- behind it is refused too. Both say so, the retainer goes on all the same, and the server keeps the
-- progress it had, so the next start replays the tax.
server.arrange("player.init", "tutorial.tutorial", "6")
server.arrange("house.collect", "city.house.next_collect_time", "4102444800")
launch{profile="new", at="city"}
wait_for("HudNameEntry")
tap("onButtonDice")
wait(1)
tap("onButtonOK")

wait_for("onButtonNext")
wait(0.5)
assert(find("m_pLabelTextLeft").text:find("升到二级了", 1, true), "the town resumes after the keep's upgrade")
tap("onButtonNext")
wait(0.5)
tap("onButtonForceHouse")
wait(0.5)
tap("onButtonHouseCollect")
wait_for("NUIAlert", 5)
wait(0.5)
shot("tutorial-refused")
assert(find("时候未到，请稍后再来。"), "the collection says why it failed")
assert(find("这一步没有做成，引导的进度没有保存。"), "and so does the save")
assert(state("tutorial.tutorial") == 6, "the refused save keeps the progress that the server had")
-- The two alerts, one over the other, each closed by its button.
for _ = 1, 2 do
    tap("m_pMenuItemButtonOK")
    wait(0.5)
end
assert(not find("NUIAlert"), "both alerts are closed")
assert(find("m_pLabelTextRight").text:find("铜钱到手", 1, true), "the tutorial goes on to its next step")
shot("tutorial-refused-next")
