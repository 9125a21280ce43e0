-- A random player from the title, which finds its way through the update, a login and the server list
-- into the town, on a connection that fails now and then.
launch{}
local seen = monkey{seed="3", actions="2000", frames_per_drawing="60"}
local town = false
for _, scene in ipairs(seen) do
    town = town or scene == "CityScene"
end
assert(town, "the random player reached the town: it saw " .. table.concat(seen, ", "))
