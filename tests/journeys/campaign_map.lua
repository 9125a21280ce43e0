-- The veteran's campaign: the map of the first level, the level list with its event stage, and the
-- maps of later levels with the stars won on them.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
-- The town's way into the campaign: the level list, and the first level from it.
open_level_list()
enter_level("第一章 尾张起兵")
assert(find("第一章 尾张起兵"), "the HUD names the level")
assert(find("100%"), "every stage of the first level is won")
shot("campaign-level1")

-- The row of ways out starts folded away, and its toggle says so; the row names the town's bag and store.
assert(find("展开") and not find("收起"), "the folded row offers to unfold")
tap("onButtonScroll")
wait(0.5)
assert(find("收起") and not find("展开"), "the unfolded row offers to fold")
assert(find("行囊") and find("商店"), "the bag and the store have the town's names")
shot("campaign-level1-unfolded")
tap("onButtonScroll")
wait(0.5)

tap("onButtonLevel")
wait_for("CMLevelList")
wait(0.5)
assert(find("第二章 美浓风云") and find("第三章 上洛之路"), "the last stage of a level opened the next")
assert(find("50%"), "three of six stages of the third level are won")
shot("campaign-list")

tap("onButtonSwitchToTypeActivity")
wait_for("限时试炼 海贼来袭")
assert(find("开放中"), "the event stage opens on Monday mornings")
shot("campaign-list-event")

tap("onButtonSwitchToTypeNormal")
wait_for("第三章 上洛之路")
tap("第三章 上洛之路")
tap("第三章 上洛之路")
wait_for("CMLevelMain")
wait(1)
assert(find("上洛之路", 5) or find("第三章 上洛之路"), "the third level's map opens")
assert(setting("default_level_id") == 3, "the campaign reopens at the level shown last")
shot("campaign-level3")

tap("onButtonScale")
wait(0.5)
shot("campaign-level3-zoomed")
tap("onButtonBack")
wait_for("CityCore")
assert(setting("level_3_scale") > 0, "the map's view is kept when it is left")
