-- A junk list or one that reaches outside its folder changes nothing; then the server changes one file,
-- drops another and cuts a transfer: the update resumes the cut file and removes the dropped one.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
local changed, dropped = "json/effects.json", "anim/fx_bird.sprites"

launch{}
for _, list in ipairs({"not a list",
                       '{"version":99,"data":[{"path":"../evil.json","md5":"00000000000000000000000000000000"}]}'}) do
    server.serve_list(list)
    to_update()
    wait_for("NUIAlert", 10)
    assert(data_file("hot_update_file.json") == nil, "a bad list is taken for the current one")
    assert(data_file("evil.json") == nil)
    tap("m_pMenuItemButtonOK")
end

server.change_file(changed, '{"dict":{},"base":{"base":[]}}')
server.drop_file(dropped)
server.cut_transfer(10)
to_update()
wait_for("CityScene", 30)
assert(data_file("download/" .. changed) == '{"dict":{},"base":{"base":[]}}', "the changed file is whole")
assert(data_file("download/" .. changed .. ".part") == nil, "the cut part is joined and gone")
assert(data_file("download/" .. dropped) == nil, "the dropped file goes")
local list = data_file("hot_update_file.json")
assert(list and not list:find(dropped, 1, true), "the current list is the new one")

-- The batches after the entry carry the version of the list that was applied, and the town's question
-- for the push-reward window is answered.
local version = tonumber(list:match('"version"%s*:%s*(%d+)'))
assert(version and version > 1, "the applied list is not the changed one")
local function asked(name)
    for _, request in ipairs(requests()) do
        if request:find(name, 1, true) then return true end
    end
    return false
end
for _ = 1, 20 do
    if asked("notification.get_current_notification") then break end
    wait(0.5)
end
assert(asked("notification.get_current_notification"), "the town never asks for the push-reward window")
assert(envelope("hotver") == version, "a batch after the entry carries hotver " .. tostring(envelope("hotver")))
wait(1)
assert(state("notification.start_time"), "the push-reward window is not kept")
