-- The server has gone back to the packaged tables: the start after the kill puts every one of them back,
-- the one that the killed update had brought in as well.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "files.lua")
local notes = read_notes()
launch{at="city"}
wait_for("CityCore")
for _, path in ipairs(changed_files) do
    assert(downloaded(path) == notes[path], path .. " is the server's again")
    assert(downloaded(path .. ".part") == nil, "no part of " .. path .. " is left")
end
