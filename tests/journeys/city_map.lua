-- The town pans and zooms within its bounds, a drag over a building opens nothing, and badges follow the clock.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)
local window = find("CityCore")
local middle = {window.width / 2, window.height / 2}

-- At its opening scale the town is as wide as the window; closer in, it pans both ways.
pinch(middle, 2)
wait(1)
local castle = find("天守阁 Lv.20")
drag(middle, {middle[1] - 300, middle[2] - 100}, 0.4)
wait(1)
local moved = find("天守阁 Lv.20")
assert(moved.x < castle.x, "the town follows the finger")
shot("city-panned")

-- Far past the edge, the town still covers the window.
drag({200, 100}, {window.width - 36, 600}, 0.3)
wait(1)
shot("city-edge")
pinch(middle, 0.2)
wait(1)
shot("city-zoomed-out")
pinch(middle, 8)
wait(1)
shot("city-zoomed-in")

-- The barrack's troops are due half an hour after the start; the castle has nothing waiting.
assert(state("city.barrack.next_collect_time") == 1743993000, "the seed's collection time")
pinch(middle, 0.2)
wait(0.5)
-- On a wide window the town, as wide as the window, shows less of its height: the barrack is brought
-- into the middle so that its badge shows.
local barrack = find("兵营 Lv.20")
drag({barrack.x, barrack.y}, middle, 0.4)
wait(0.5)
assert(not find("fx_badge_troop"), "the troops are not due yet")
server.advance(1900)
wait(0.5)
assert(find("fx_badge_troop"), "the troops are due")
shot("city-badges")

