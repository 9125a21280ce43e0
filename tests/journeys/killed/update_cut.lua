-- The server offers three changed tables; the first transfer is cut, and the game is killed while the part
-- that came waits to be resumed.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "files.lua")
local notes = read_notes()
launch{}
offer_changes(notes)
server.cut_transfer(10)
to_update()
local first = changed_files[1]
frames_until(function() return downloaded(first .. ".part") ~= nil end, "the part of the cut transfer")
assert(downloaded(first) == notes[first], "a cut transfer leaves the file in place alone")
kill_game()
