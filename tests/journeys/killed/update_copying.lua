-- The first start is killed while it copies the packaged files into the data folder.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "files.lua")
launch{}
to_update()
frames_until(function() return downloaded("anim/building.hanims") ~= nil end, "the first copied file")
assert(data_file("hot_update_file.json") == nil, "the copy has not ended yet")
kill_game()
