-- A new leader: a samurai of the panel dragged onto the leader's spot leads the corps once the editor
-- closes, which sends the leader and the line-up in one batch; the next campaign battle fights with it.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "common/roads.lua")
to_town("veteran")
wait(1)

-- The castle stands above its name, whatever the window's width.
local function open_editor()
    local castle = find("天守阁 Lv.20")
    tap({castle.x, castle.y + 100})
    wait_for("CMHQ")
    tap("onButtonOpenFormation")
    wait_for("MHqFormation")
    wait(1)
end
local old = state("corp.leader")
assert(state("corp.4") == old, "the leader stands on the fourth spot")

-- A young samurai of the leader's own house comes with the levy; its id comes before every other, so
-- it stands first in the editor's panel.
local young = "100a00000000000000000001"
server.advance(1900)
server.arrange("barrack.collect", "samuri." .. young, string.format(
    '{"sid": "%s", "tid": "%s", "lv": 30, "exp": 0, "hp": 1500, "mhp": 1500, "atk": 300, "def": 200, ' ..
    '"led": 50, "pow": 50, "int": 50, "arm": {}, "duty": "", "is_locked": 0, "promotion": 0}',
    state("samuri." .. old .. ".sid"), state("samuri." .. old .. ".tid")))
collect_levy()
assert(state("samuri." .. young .. ".lv") == 30, "the young samurai has come")

open_editor()
-- The spots stand in rows of three on the editor's window, which stays centred however wide the
-- screen is.
local function spot(number)
    local spots = find("m_pMenuSpots")
    local column, row = (number - 1) % 3, math.floor((number - 1) / 3)
    return {spots.x - spots.width / 2 + 110 + 106 * column, spots.y - spots.height / 2 + 470 - 106 * row}
end
local spot4 = spot(4)
-- The others of the corps go, so that nobody of the leader's own house stands beside the new one.
for number = 1, 9 do
    if number ~= 4 then
        drag(spot(number), "m_pDroppable", 0.6)
        wait(0.3)
    end
end
local sent = #requests()
local panel = find("m_pHListSamuri")
-- The panel's first row, 112 wide, starts at its left edge.
drag({panel.x - panel.width / 2 + 56, panel.y + 12}, spot4, 0.6)
wait(0.5)
shot("formation-new-leader")
tap("onButtonClose")
wait(1.5)
assert(not find("MHqFormation"), "the saved corps closes the editor")
local batch = requests()
assert(#batch == sent + 2, "one batch of two: " .. (#batch - sent))
assert(batch[sent + 1]:find('"samuraibase.set_commander"', 1, true), batch[sent + 1])
assert(batch[sent + 2]:find('"hq.set_lineup"', 1, true), batch[sent + 2])
local leader = state("corp.leader")
assert(leader == young, "the young samurai leads: " .. tostring(leader))
assert(state("corp.4") == leader, "on the leader's spot")
assert(batch[sent + 1]:find(leader, 1, true), "the leader sent is the one dropped")

-- Reopened, the editor shows it on the leader's spot.
open_editor()
shot("formation-leader-kept")
tap("onButtonClose")
wait(1)

-- The next campaign battle fights with it.
open_level_list()
enter_level("第一章 尾张起兵")
close_level_story()
open_newest_stage()
tap("出征")
talk_to_battle()
assert(battle_record("base.player.corp.leader") == leader, "the battle's leader: " .. tostring(battle_record("base.player.corp.leader")))
wait(2)
shot("formation-leader-battle")
