-- The files that the update journeys change, in the order of the resource list, and what they become.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")

changed_files = {"json/effects.json", "json/faq.json", "json/stagelist.json"}

--- The same tables with a line feed more: the game reads them as before, but each has a new digest.
function changed_text(notes, path)
    return notes[path] .. "\n"
end

function offer_changes(notes)
    for _, path in ipairs(changed_files) do
        server.change_file(path, changed_text(notes, path))
    end
end

function downloaded(path)
    return data_file("download/" .. path)
end
