-- A lost fight: the player's two samurai fall to a stage's musketeers, and the result shows the torn
-- banner, the lowest rank in its cold light and no star.
launch{page="kit"}
wait_for("KitSampler")
battle{type="3", record=[==[{"data": {"type": 3}, "background": "bg_gate.jpg",
  "base": {
    "player": {"corp": {"leader": "11a", "1": "11a", "5": "12a"},
               "samuri": {"11a": {"sid": "1003", "tid": "3", "hp": 400, "atk": 80, "def": 40},
                          "12a": {"sid": "1004", "tid": "2", "hp": 300, "atk": 70, "def": 30}}},
    "opp": {"corp": {"1": "21a", "2": "22a", "username": "关隘守军"},
            "samuri": {"21a": {"ID": "e", "Leader": "2002", "Member": "14"},
                       "22a": {"ID": "e", "Leader": "2003", "Member": "11"}}},
    "run": [{"u": [[2], [0, 1]], "c": [[], [], [], [[], []], [], [], [-400, -120], [], []]},
            {"u": [[3], [1]], "c": [[], [], [], [[]], [], [], [-200], [], []]}],
    "result": {"result": -1, "rank": "", "star": 0, "lost": 700, "kill": 0}}}]==]}
wait_for("BMMain", 10)
wait(6)
shot("battle-lost-fight")
wait_for("BMResult", 60)
wait(1.5)
assert(find("我方损失"), "the result names the losses")
shot("battle-lost")
