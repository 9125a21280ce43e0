-- The veteran wins the next stage of the third level, and the game is killed as the battle's replay
-- begins: the server has stored the win and the game has its answer.
dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "kill.lua")
to_town("veteran")
open_level_list("button")
enter_level("第三章 上洛之路")
assert(find("50%"), "three of six stages are won")
open_newest_stage()
tap("出征")
wait_for("唐桥上守着一伙湖上的海寇，首领凶悍得很。", 5)
tap("onButtonNextDialogue")
wait_for("过了这座桥，京都便在眼前。冲！", 2)
tap("onButtonNextDialogue")
wait_for("BMMain", 10)
assert(state("instance_attack_list.3.team_info.304.star") > 0, "the answer carried the win")
keep_notes{
    stages = state("instance_attack_list.3"),
    items = state("item"),
    energy = state("user.energy"),
    gold = state("user.gold"),
}
kill_game()
