-- A broadcast comes with the next answer of the server and runs along the bar's ticker; a long one scrolls.
launch{profile="veteran", at="city"}
wait_for("CityCore")
local text = "今夜戌时，樱之町天守阁前放烟火，各位主公请携家臣共赏，勿忘带上饭团与清酒，迟到者罚抄兵法三遍。"
server.broadcast(text)
assert(not find(text), "a broadcast waits for an answer")
-- Once the push-reward window of noon has closed, the town asks for the next one within a minute or so;
-- the answer brings the broadcast.
server.advance(3 * 3600)
wait_for(text, 75)
wait(1)
local first = find(text)
shot("broadcast-start")
wait(3)
local later = find(text)
assert(later and later.x < first.x - 60, "the long broadcast scrolls: " .. first.x .. " to " .. (later and later.x or "gone"))
shot("broadcast-scrolled")
