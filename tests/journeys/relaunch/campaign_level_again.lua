-- Played after campaign_level.lua in the same folder: the second level is still open after a restart.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "../common/roads.lua")
to_town("new")
open_level_list()
assert(state("instance_attack_list.2.team_info.201.status") == 0, "the second level's first stage is open")
assert(state("instance_attack_list.1.team_info.106.star") > 0, "the first level's last stage stays won")
assert(find("第二章 美浓风云") and find("100%"), "the level list still shows the second level")
shot("level-list-after-restart")
