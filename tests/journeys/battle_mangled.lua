-- A record that names units it does not hold, indices out of range, lists too short, a step that is no
-- object, a side of zero hit points and more stars than the view has still reaches its result.
launch{page="kit"}
wait_for("KitSampler")
battle{record=[==[{"data": {"type": 5}, "background": "nowhere.jpg",
  "base": {
    "player": {"corp": {"leader": "11a", "1": "11a", "2": "12a", "5": "99a", "7": "-5", "8": "x"},
               "samuri": {"11a": {"sid": "1001", "tid": "1", "hp": "900"},
                          "12a": {"sid": "nobody", "tid": "9", "hp": 0, "is_friend_help": 1, "user_name": "友军"}}},
    "opp": {"corp": {"1": "21a", "username": "乱军"},
            "samuri": {"21a": {"ID": "e", "Leader": "2001", "Member": "1", "is_boss_unit": true}}},
    "run": [{"u": [[0], [7, 2, -1]], "c": [[], [], [3001], [[3002]], [], [], [-50], [], []]},
            {"u": [[2], [0]], "c": [[], [], [], [], [9], [9], [-5000], [], [7]]},
            5,
            {"u": [[0, 1], [2]], "c": [[3001], [], [], [], [], [], [], [10]]},
            {"u": "x", "c": {}}],
    "result": {"result": 7, "rank": "", "star": 12, "lost": 3, "kill": 1}}}]==]}
wait_for("BMMain", 10)
wait(4)
shot("battle-mangled")
wait_for("BMResult", 120)
