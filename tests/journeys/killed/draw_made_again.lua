-- The start after the kill: the drawn samurai is in the roster, the ticket stays spent, and nothing is
-- drawn or paid again.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")
local notes = read_notes()
-- A merge deletes an empty "arm", which a login sends whole; no arms and empty arms are the same.
local function bare(samurai)
    return (samurai:gsub('"arm":{},?', ""))
end
to_town("new")
wait(2)
assert(bare(state("samuri")) == bare(notes.samurai), "the roster is as the draw left it:\n" .. notes.samurai .. "\n" .. state("samuri"))
assert(state("item.6c0000000000000000000001.num") == notes.tickets, "the ticket stays spent")
assert(state("user.gold") == notes.gold, "the gold is as it was")
for _, request in ipairs(requests()) do
    assert(not request:find('"shop.buy_samurai_shop"', 1, true), "no draw is sent again: " .. request)
end
