-- Once the server offers the changed tables again, the update brings in all of them.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "files.lua")
local notes = read_notes()
launch{}
offer_changes(notes)
to_update()
wait_for("CityScene", 30)
wait_for("CityCore")
for _, path in ipairs(changed_files) do
    assert(downloaded(path) == changed_text(notes, path), path .. " is the changed one")
end
local list = data_file("hot_update_file.json")
assert(list and tonumber(list:match('"version"%s*:%s*(%d+)')) > 1, "the current list is the changed one")
shot("killed-update-done")
