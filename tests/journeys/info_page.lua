-- The lord's portrait in the town opens his page: names, resources, the leader and the account facts that
-- the server tells; the samurai catalogue opens beside it, and 回城 leads back into the town.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
wait_for("onButtonInfo")
wait(1)
tap("onButtonInfo")
wait_for("CMInfoMain", 10)
wait_for("主公编号")
wait(0.5)
shot("info-page")
assert(not find("CityCore"), "the page is a scene of its own")
assert(find("m_pLabelGold").text == tostring(state("user.gold")), "the gold is the lord's")
assert(find("m_pLabelLevel").text == tostring(state("city.hq.lv")), "the level is the keep's")
assert(find("m_pLabelUsername2").text == state("user.username"), "the second name label holds the name")
assert(find("累计登录") and find("麾下武将"), "the account facts are listed by their captions")
assert(setting("show_player_tip") == false, "the tip at the info buttons is seen")
local asked = false
for _, request in ipairs(requests()) do
    if request:find('"player.get_player_info"', 1, true) then asked = true end
end
assert(asked, "the facts come from the server")

tap("onButtonIllustration")
wait_for("CMIllustration")
wait(1)
shot("info-page-catalogue")
tap("onButtonCloseForm")
wait(0.5)
assert(not find("CMIllustration"), "the catalogue closes back onto the page")

tap("onButtonBack")
wait_for("CityCore", 10)
wait(0.5)
assert(not find("CMInfoMain"), "back is the town")
