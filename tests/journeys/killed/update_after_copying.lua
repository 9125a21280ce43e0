-- The start after it finishes the copy and enters the town; the packaged tables are noted for later.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "files.lua")
launch{at="city"}
wait_for("CityCore")
assert(data_file("hot_update_file.json"), "the current list is written")
local notes = {}
for _, path in ipairs(changed_files) do
    notes[path] = assert(downloaded(path), path .. " is in place")
end
keep_notes(notes)
shot("killed-update-copied")
