-- The statue honours the ladder's celebrity: with nobody crowned yet it says so and closes; once the
-- arena's ladder has been looked at, the celebrity's card opens in the statue's place.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")

to_town("veteran")
open_statue()
tap("onButtonOpenStatue")
wait_for("竞技场中尚无名将，主公不妨先去一试身手。", 5)
assert(not find("CMStatue"), "the statue closes under its alert")
shot("statue-no-celebrity")
tap("确定")
wait(0.5)

-- The ladder crowns its first.
tap("onButtonArena")
wait_for("CMArenaTitle", 10)
wait(1)
tap("onButtonChallenge")
wait_for("CMArenaChallenge")
wait(2)
tap("onButtonBack")
wait_for("CMArenaTitle")
wait(0.5)
tap("onButtonBack")
open_statue()
tap("onButtonOpenStatue")
wait_for("MFriendInfo", 5)
wait(0.5)
assert(not find("CMStatue"), "the card takes the statue's place")
assert(state("arena.challenge.celebrity.from_arena") == 1, "the celebrity is marked as met in the arena")
shot("statue-celebrity")

-- A celebrity who is a friend, or with a request between the two, offers no corps view from the
-- statue's card; a stranger's card shows his corps.
local status = state("arena.challenge.celebrity.status")
if status == 0 or status == 1 or status == 2 then
    assert(not find("onButtonShowUserInfo"), "a known celebrity's card hides its corps button")
else
    tap("onButtonShowUserInfo")
    wait_for("MFormationUserInfo", 10)
    wait(1)
    shot("statue-celebrity-corps")
end
