-- The start after the kill: the fed samurai stays gone, the one fed keeps the level and experience that
-- the answer gave, and no merge is sent again.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")
local notes = read_notes()
-- A merge deletes an empty "arm", which a login sends whole; no arms and empty arms are the same.
local function bare(samurai)
    return (samurai:gsub('"arm":{},?', ""))
end
to_town("veteran")
assert(state("samuri.1a0000000000000000000005") == nil, "海寇首领 stays fed")
assert(bare(state("samuri.1a0000000000000000000004")) == bare(notes.target), "山贼头目 is as the merge left him:\n" .. notes.target .. "\n" .. state("samuri.1a0000000000000000000004"))
assert(state("user.gold") == notes.gold, "the gold is as it was")
assert(select(2, state("samuri"):gsub('"sid"', "")) == notes.count, "the roster is as the merge left it")
for _, request in ipairs(requests()) do
    assert(not request:find("merge", 1, true), "no merge is sent again: " .. request)
end
