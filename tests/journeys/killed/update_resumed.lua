-- The next start resumes the cut table, and is killed once it is in place, before the others are.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "files.lua")
local notes = read_notes()
launch{}
offer_changes(notes)
to_update()
local first, last = changed_files[1], changed_files[#changed_files]
frames_until(function() return downloaded(first) == changed_text(notes, first) end, "the resumed table")
assert(downloaded(first .. ".part") == nil, "the part is joined and gone")
assert(downloaded(last) == notes[last], "the last table is not yet brought in")
kill_game()
